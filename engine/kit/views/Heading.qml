import Lockerfray.Engine

// Light display text with a dark edge.
Label {
    display: true
    outlined: true
    size: Theme.headingText
}

import Lockerfray.Engine

// An amount of money.
Heading {
    color: Theme.yellow
}

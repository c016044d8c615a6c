import Lockerfray.Engine

// A small square button with only an icon.
Button {
    implicitWidth: 64
    implicitHeight: width
    color: Theme.blue
}

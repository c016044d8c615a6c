import Lockerfray.Engine

// Closes a screen or dialog.
IconButton {
    implicitWidth: 58
    icon: "Icons/close"
    color: Theme.red
}

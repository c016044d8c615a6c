import QtQuick
import Lockerfray.Engine

// A sunken area inside a panel.
Rectangle {
    radius: Theme.radius - 6
    color: Theme.sand
    border.color: Qt.darker(color, 1.18)
    border.width: 2
}

import QtQuick
import Lockerfray.Engine

// Dims and blocks everything behind a pop-up.
Rectangle {
    anchors.fill: parent
    color: Theme.scrim

    ColorAnimation on color {
        from: "transparent"
        duration: Theme.normal
    }

    Blocker {}
}

import QtQuick
import Lockerfray.Engine

// The title of a screen or dialog, on a coloured banner.
Heading {
    id: root

    property color tint: Theme.orange

    width: Math.min(Math.max(implicitWidth, 180), 340)
    height: 56
    size: 34

    Panel {
        z: -1
        anchors.fill: parent
        anchors.margins: -4
        anchors.leftMargin: -28
        anchors.rightMargin: -28
        anchors.bottomMargin: -10
        color: root.tint
    }
}

import QtQuick
import Lockerfray.Engine

// A rounded slab with a dark edge and a shaded lower lip.
Item {
    id: root

    property color color: Theme.cream
    property real radius: Theme.radius
    property real lip: 6

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.shade(root.color)
        border.color: Theme.ink
        border.width: Theme.outline

        Rectangle {
            anchors.fill: parent
            anchors.margins: Theme.outline
            anchors.bottomMargin: Theme.outline + root.lip
            radius: Math.max(0, root.radius - Theme.outline)
            color: root.color
        }
    }
}

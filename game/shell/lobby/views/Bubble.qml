import QtQuick
import Lockerfray.Engine

// A speech bubble whose tail points up or down.
Panel {
    id: root

    property real tailX: width / 2
    property bool pointsUp: false

    radius: 16
    lip: 0
    color: Theme.white

    Rectangle {
        z: -1
        x: root.tailX - width / 2
        y: (root.pointsUp ? 1 : root.height - 1) - height / 2
        width: 20
        height: 20
        rotation: 45
        color: Theme.ink
    }
}

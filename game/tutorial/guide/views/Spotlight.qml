import QtQuick
import Lockerfray.Engine

// Darkens all of the screen but one spot, and takes every press outside one opening.
Group {
    id: root

    property rect spot
    property rect opening
    property bool blocks
    property bool dims
    readonly property bool isLit: spot.width > 0
    readonly property int padding: isLit ? 6 : 0

    // Four of these frame a hole. Around an empty one they cover everything.
    component Around: Item {
        required property rect hole
        required property int side

        x: side === Qt.RightEdge ? hole.right : 0
        y: side === Qt.TopEdge ? 0 : side === Qt.BottomEdge ? hole.bottom : hole.top
        width: side === Qt.LeftEdge ? hole.left : parent.width - x
        height: side === Qt.TopEdge ? hole.top : side === Qt.BottomEdge ? parent.height - y : hole.height
    }

    component Shade: Around {
        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }

    component Wall: Around {
        Blocker {}
    }

    Group {
        id: shade

        readonly property rect hole: Qt.rect(Math.round(root.spot.x) - root.padding,
                                             Math.round(root.spot.y) - root.padding,
                                             Math.round(root.spot.width) + 2 * root.padding,
                                             Math.round(root.spot.height) + 2 * root.padding)

        opacity: root.dims ? 0.75 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }

        Shade { hole: shade.hole; side: Qt.TopEdge }
        Shade { hole: shade.hole; side: Qt.LeftEdge }
        Shade { hole: shade.hole; side: Qt.RightEdge }
        Shade { hole: shade.hole; side: Qt.BottomEdge }
    }

    // It also rounds the corners of the hole.
    Rectangle {
        x: shade.hole.x - 5
        y: shade.hole.y - 5
        width: shade.hole.width + 10
        height: shade.hole.height + 10
        radius: 16
        color: "transparent"
        border.width: 6
        visible: root.isLit

        SequentialAnimation on border.color {
            running: root.isLit
            loops: Animation.Infinite

            ColorAnimation { from: Theme.yellow; to: Theme.white; duration: 450 }
            ColorAnimation { from: Theme.white; to: Theme.yellow; duration: 450 }
        }
    }

    Group {
        visible: root.blocks

        Wall { hole: root.opening; side: Qt.TopEdge }
        Wall { hole: root.opening; side: Qt.LeftEdge }
        Wall { hole: root.opening; side: Qt.RightEdge }
        Wall { hole: root.opening; side: Qt.BottomEdge }
    }
}

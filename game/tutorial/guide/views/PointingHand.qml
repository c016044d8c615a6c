import QtQuick
import Lockerfray.Engine

// A hand that taps a spot, or drags across it. This item is its fingertip.
Item {
    id: root

    property rect spot
    property bool drags
    // Reaches down from above the spot.
    property bool fromAbove
    // Near the lower edge there is room for it only above the spot.
    readonly property bool pointsDown: fromAbove || spot.bottom > parent.height - 90
    // Swings between -1 and 1.
    property real swing
    // How far up or down the hand reaches from its fingertip, whatever its swing.
    readonly property real reachTop: y - (pointsDown ? 24 + hand.height : 0)
    readonly property real reachBottom: y + (pointsDown ? 0 : 24 + hand.height)

    x: spot.x + spot.width / 2 + (drags ? swing * 110 : 0)
    y: spot.y + spot.height * (drags ? 0.5 : pointsDown ? 0.15 : 0.75)
    rotation: pointsDown ? 180 : 0
    visible: spot.width > 0

    SequentialAnimation on swing {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { from: -1; to: 1; duration: 520; easing.type: Easing.InOutSine }
        NumberAnimation { from: 1; to: -1; duration: 520; easing.type: Easing.InOutSine }
    }

    Picture {
        id: hand

        objectName: "guideHand"
        x: -width * 27 / 64
        y: root.drags ? 0 : 12 + 12 * root.swing
        width: 88
        resource: "Icons/hand"
    }
}

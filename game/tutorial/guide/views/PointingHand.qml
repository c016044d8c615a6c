import QtQuick
import Lockerfray.Engine

// A hand that taps a spot, or drags across it. This item is its fingertip.
Item {
    id: root

    property rect spot
    property bool drags
    // Where in the spot the fingertip lands, as shares of its size; negative for its middle, reached from outside.
    property point aim: Qt.point(-1, -1)
    // Lies inside the spot, small enough to leave what is around it in sight.
    readonly property bool inside: aim.x >= 0 && aim.y >= 0
    // Near the lower edge there is room for it only above the spot.
    readonly property bool pointsDown: inside || spot.bottom > parent.height - 90
    // Swings between -1 and 1.
    property real swing
    // How far up or down the hand reaches from its fingertip, whatever its swing.
    readonly property real reachTop: y - (pointsDown ? hand.height * (1 + 24 / 88) : 0)
    readonly property real reachBottom: y + (pointsDown ? 0 : hand.height * (1 + 24 / 88))

    x: spot.x + spot.width * (inside ? aim.x : 0.5) + (drags ? swing * 110 : 0)
    y: spot.y + spot.height * (inside ? aim.y : drags ? 0.5 : pointsDown ? 0.15 : 0.75)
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
        // A smaller hand bobs less, so that it keeps to its place.
        y: root.drags ? 0 : (12 + 12 * root.swing) * width / 88
        width: root.inside ? Math.min(88, Math.round(root.spot.height * 0.3)) : 88
        resource: "Icons/hand"
    }
}

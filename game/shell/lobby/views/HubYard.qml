import QtQuick
import Lockerfray.Engine
import Lockerfray.Shell

// The storage yard, with the player's character in it and a truck that comes by.
Group {
    id: root

    // Where the character's feet are.
    property real groundY
    // With the sky that a wide screen cuts off.
    readonly property real backdropHeight: Math.max(height, width * 1260 / 720)

    function greet() {
        hop.restart();
    }

    Backdrop { verticalAlignment: Image.AlignBottom }

    Picture {
        // From 0 off the screen to 1 where it parks.
        property real arrived

        x: root.width - arrived * (width - 16)
        y: root.height - 0.36 * root.backdropHeight - height
        width: 216
        height: 120
        resource: "Art/truck_1"
        mirror: true

        SequentialAnimation on arrived {
            loops: Animation.Infinite

            NumberAnimation { from: 0; to: 1; duration: 1800; easing.type: Easing.OutCubic }
            PauseAnimation { duration: 9000 }
            NumberAnimation { to: 0; duration: 2200; easing.type: Easing.InQuad }
            PauseAnimation { duration: 3000 }
        }
    }

    StandingCharacter {
        id: character

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.groundY - height
        height: Math.min(root.groundY - 250, 500)
    }

    SequentialAnimation {
        id: hop

        NumberAnimation { target: character; property: "lift"; to: 26; duration: 160; easing.type: Easing.OutQuad }
        NumberAnimation { target: character; property: "lift"; to: 0; duration: 420; easing.type: Easing.OutBounce }
    }
}

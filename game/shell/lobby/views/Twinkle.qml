import QtQuick
import Lockerfray.Engine

// A sparkle that flashes now and then.
Picture {
    id: root

    // Milliseconds until the first flash.
    property int delay: 0

    width: 38
    resource: "Art/sparkle"

    SequentialAnimation on scale {
        loops: Animation.Infinite

        PropertyAction { value: 0 }
        PauseAnimation { duration: root.delay }
        NumberAnimation { to: 1; duration: 350; easing.type: Easing.OutQuad }
        NumberAnimation { to: 0; duration: 450; easing.type: Easing.InQuad }
        PauseAnimation { duration: 2000 - root.delay }
    }
}

import QtQuick
import Lockerfray.Engine

// Slowly turning light behind something worth looking at.
Picture {
    id: root

    width: 620
    resource: "Art/rays"
    opacity: 0.7

    NumberAnimation on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: 40000
        loops: Animation.Infinite
    }
}

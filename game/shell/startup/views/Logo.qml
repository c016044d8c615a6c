import QtQuick
import Lockerfray.Core
import Lockerfray.Engine

// The game's emblem and name in front of slowly turning rays.
Item {
    implicitWidth: 480
    implicitHeight: 380

    Rays { anchors.centerIn: emblem }

    Picture {
        id: emblem

        anchors.horizontalCenter: parent.horizontalCenter
        width: 300
        resource: "Art/emblem"
    }

    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 410
        height: 92
        rotation: -3
        text: "LOCKERFRAY"
        size: 62
        color: Theme.yellow
        tint: Theme.red
    }
}

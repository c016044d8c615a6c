import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules

// Covers the lobby while a seat at an auction is found.
Group {
    id: root

    NumberAnimation on opacity { running: root.visible; from: 0; to: 1; duration: Theme.normal }

    Rectangle {
        anchors.fill: parent
        color: Theme.blue

        Blocker {}
    }

    Rays { anchors.centerIn: truck; scale: 1.9; opacity: 0.4 }

    Picture {
        id: truck

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -70
        width: 324
        height: 180
        resource: "Art/truck_2"

        SequentialAnimation on rotation {
            running: root.visible
            loops: Animation.Infinite

            NumberAnimation { to: -1.5; duration: 160 }
            NumberAnimation { to: 1; duration: 160 }
        }
    }

    Heading {
        id: caption

        anchors.horizontalCenter: parent.horizontalCenter
        y: truck.y + truck.height + 24
        width: 480
        size: 36

        TextLocalize { key: "LobbyJoining" }
    }

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: caption.y + caption.height + 40
    }
}

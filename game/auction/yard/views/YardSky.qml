pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Engine

// The sky behind the yard, whose clouds slide a little as the camera travels.
Rectangle {
    id: root

    property real drift: 0

    width: parent.width
    height: parent.height / 2
    gradient: Gradient {
        GradientStop { position: 0; color: "#4fb4f0" }
        GradientStop { position: 0.8; color: "#d4f0f6" }
    }

    Rectangle {
        x: root.width - 170
        y: root.height - 470
        width: 110
        height: width
        radius: width / 2
        color: "#ffe889"
        border.color: "#66fff6e0"
        border.width: 16
    }

    Repeater {
        model: 5

        Picture {
            required property int index

            resource: "Yard/cloud"
            width: index % 2 ? 110 : 160
            x: 20 + 220 * index - root.drift
            y: root.height - (index % 2 ? 560 : 490)
        }
    }
}

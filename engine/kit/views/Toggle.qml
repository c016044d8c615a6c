import QtQuick
import Lockerfray.Engine

// A switch.
ToggleBase {
    id: root

    implicitWidth: 92
    implicitHeight: 50

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.isOn ? Theme.green : Theme.grey
        border.color: Theme.ink
        border.width: Theme.outline

        Behavior on color {
            ColorAnimation { duration: Theme.quick }
        }
    }

    Panel {
        x: root.isOn ? root.width - width : 0
        width: root.height
        height: root.height
        radius: height / 2
        lip: 3

        Behavior on x {
            NumberAnimation { duration: Theme.quick }
        }
    }
}

import QtQuick
import Lockerfray.Engine

// A switch.
ToggleBase {
    id: root

    // For a toggle that is on while its feature is off.
    property bool inverted: false
    readonly property bool looksOn: isOn !== inverted

    implicitWidth: 92
    implicitHeight: 50

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.looksOn ? Theme.green : Theme.grey
        border.color: Theme.ink
        border.width: Theme.outline

        Behavior on color {
            ColorAnimation { duration: Theme.quick }
        }
    }

    Panel {
        x: root.looksOn ? root.width - width : 0
        width: root.height
        height: root.height
        radius: height / 2
        lip: 3

        Behavior on x {
            NumberAnimation { duration: Theme.quick }
        }
    }
}

import QtQuick
import Lockerfray.Engine

// A tab of the testers' panel, lit while its tool is shown.
ToggleBase {
    id: root

    property string caption

    objectName: "tab" + caption.replace(/ /g, "")
    implicitWidth: Math.max(120, title.implicitWidth + 28)
    implicitHeight: 50

    Panel {
        anchors.fill: parent
        radius: 12
        lip: root.isOn ? 2 : 5
        color: root.isOn ? Theme.orange : Theme.blue
    }

    Heading {
        id: title

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        text: root.caption
        size: 18
    }
}

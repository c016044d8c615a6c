import QtQuick
import Lockerfray.Engine

// A page of the debug console that scrolls one long text.
ScrollList {
    id: root

    property string whenEmpty
    readonly property Label label: body

    anchors.fill: parent
    anchors.margins: 8
    visible: false
    spacing: 0

    Label {
        id: body

        width: root.width - 20
        height: text === "" ? 0 : implicitHeight
        wrap: true
        size: 15
        align: Text.AlignLeft
        color: Theme.cream
    }

    Label {
        width: body.width
        height: 120
        visible: body.text === ""
        text: root.whenEmpty
        size: Theme.smallText
        color: Theme.grey
    }
}

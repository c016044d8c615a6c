import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules

// One destination of the bottom bar; the current one stands out.
TapArea {
    id: root

    property alias icon: picture.resource
    property string captionKey
    property bool current: false
    property real raised: current ? 1 : 0

    width: parent.width / 5
    height: parent.height

    Behavior on raised {
        NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack }
    }

    Cue {}

    Panel {
        x: 2
        y: 10 - 10 * root.raised
        width: root.width - 2 * x
        height: root.height + 30
        color: root.current ? Theme.orange : Theme.wood
    }

    Picture {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: 18 - 8 * root.raised
        width: 54
        scale: 0.92 + 0.2 * root.raised
    }

    Heading {
        x: 4
        y: 72
        width: root.width - 2 * x
        size: 18

        TextLocalize { key: root.captionKey }
    }
}

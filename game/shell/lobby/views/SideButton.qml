import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules

// An icon with a caption, at the edge of the hub.
TapArea {
    id: root

    property alias icon: picture.resource
    property alias color: plate.color
    property string captionKey

    width: 82
    height: 84

    Cue {}

    Panel {
        id: plate

        anchors.horizontalCenter: parent.horizontalCenter
        width: 66
        height: 68
        color: Theme.blue

        Picture { id: picture; x: 11; y: 7; width: 44 }
    }

    Heading {
        y: 58
        width: parent.width
        size: 18

        TextLocalize { key: root.captionKey }
    }
}

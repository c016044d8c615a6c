import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules

// An icon and a caption, with room at the right for a control.
Well {
    id: root

    property alias icon: picture.resource
    property string captionKey

    height: 74

    Picture { id: picture; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 44 }

    Label {
        x: 66
        anchors.verticalCenter: parent.verticalCenter
        size: 23

        TextLocalize { key: root.captionKey }
    }
}

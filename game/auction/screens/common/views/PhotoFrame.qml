import QtQuick
import Lockerfray.Engine

// A player's photo, or a character's portrait, in a dark frame.
Item {
    property alias picture: shown

    implicitWidth: 56
    implicitHeight: width

    Picture {
        id: shown

        anchors.fill: parent
        anchors.margins: 3
        resource: "PlayerPhotos/img_guest"
        fillMode: Image.PreserveAspectCrop
    }

    Rectangle {
        anchors.fill: parent
        radius: 11
        color: "transparent"
        border.color: Theme.ink
        border.width: 4
    }
}

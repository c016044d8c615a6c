import QtQuick
import Lockerfray.Engine

// A picture behind a frame with round corners; the guest's until it is given another.
Item {
    id: root

    property color frameColor: Theme.cream
    property alias resource: photo.resource
    readonly property Picture picture: photo

    height: width

    Picture {
        id: photo

        objectName: "photo"
        anchors.fill: parent
        anchors.margins: 5
        fillMode: Image.PreserveAspectCrop
        resource: "PlayerPhotos/img_guest"
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: 14
        color: "transparent"
        border.color: root.frameColor
        border.width: 5
    }

    Rectangle {
        anchors.fill: parent
        radius: 15
        color: "transparent"
        border.color: Theme.ink
        border.width: Theme.outline
    }
}

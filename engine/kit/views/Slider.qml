import QtQuick
import Lockerfray.Engine

// A progress bar, which has a handle when it is interactable.
SliderBase {
    id: root

    property color color: Theme.yellow

    implicitWidth: 300
    implicitHeight: 30

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.lighter(Theme.ink, 1.6)
        border.color: Theme.ink
        border.width: Theme.outline
    }

    Rectangle {
        x: Theme.outline
        y: Theme.outline
        width: height + (root.width - 2 * x - height) * root.share
        height: root.height - 2 * y
        radius: height / 2
        color: root.color
        visible: root.share > 0

        Rectangle {
            x: parent.radius / 2
            y: parent.height * 0.14
            width: parent.width - 2 * x
            height: parent.height * 0.26
            radius: height / 2
            color: "#55ffffff"
        }
    }

    Panel {
        x: (root.width - width) * root.share
        anchors.verticalCenter: parent.verticalCenter
        width: root.height + 12
        height: width
        radius: width / 2
        lip: 3
        visible: root.interactable
    }
}

import QtQuick
import Lockerfray.Engine

// A chunky button with a caption, an icon, or both.
ButtonBase {
    id: root

    property color color: Theme.green
    property string icon
    property real iconSize: Math.round(height * 0.56)
    property real radius: Math.min(Theme.radius, height / 3)
    property alias text: caption.text
    property alias size: caption.size
    readonly property Label label: caption
    // How far the face is pushed down; content of your own follows it with a Translate.
    property real sink: pressed ? 5 : 0

    implicitWidth: 240
    implicitHeight: 72

    Behavior on sink {
        NumberAnimation { duration: Theme.quick / 2 }
    }

    Panel {
        id: body

        y: root.sink
        width: root.width
        height: root.height - root.sink
        radius: root.radius
        lip: 7 - root.sink
        color: root.interactable ? root.color : Theme.grey

        Rectangle {
            x: 9
            y: 7
            width: parent.width - 2 * x
            height: Math.min(root.height * 0.28, 26)
            radius: Math.min(height / 2, root.radius - 6)
            color: "#38ffffff"
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: root.height - 7
            spacing: 8
            opacity: root.interactable ? 1 : 0.7

            Picture {
                id: picture

                anchors.verticalCenter: parent.verticalCenter
                visible: root.icon !== ""
                width: root.iconSize
                resource: root.icon
            }

            Heading {
                id: caption

                anchors.verticalCenter: parent.verticalCenter
                width: root.text === "" ? 0
                    : Math.min(implicitWidth, root.width - 28 - (root.icon !== "" ? picture.width + 8 : 0))
                size: Math.min(Theme.headingText, root.height * 0.42)
            }
        }
    }
}

import QtQuick
import Lockerfray.Core
import Lockerfray.Engine

// An icon and a number that counts; the icon jumps while it does.
Item {
    id: root

    property alias name: number.objectName
    property alias icon: picture.resource
    property alias textColor: number.color
    property string format
    readonly property AnimatedUICounter counter: count

    y: 20
    height: 46

    AnimatedUICounter { id: count; text: number; format: root.format }

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 18
        radius: 14
        color: Qt.lighter(Theme.ink, 1.6)
        border.color: Theme.ink
        border.width: Theme.outline
    }

    Picture {
        id: picture

        anchors.verticalCenter: parent.verticalCenter
        width: 48

        SequentialAnimation on scale {
            id: jump

            running: false

            NumberAnimation { to: 1.2; duration: Theme.quick }
            NumberAnimation { to: 1; duration: Theme.quick }
        }
    }

    Heading {
        id: number

        anchors.fill: parent
        anchors.leftMargin: 50
        anchors.rightMargin: 9
        size: 25
        onTextChanged: jump.start()
    }
}

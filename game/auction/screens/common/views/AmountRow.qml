import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules

// A coloured line with a caption on the left and its content, an amount, on the right.
Item {
    id: root

    default property alias amount: right.data
    // A text's key.
    required property string caption
    property color color: Theme.wood

    implicitHeight: 56

    Well {
        anchors.fill: parent
        color: root.color
    }

    Heading {
        anchors.verticalCenter: parent.verticalCenter
        x: 14
        width: root.width - right.width - 34
        align: Text.AlignLeft
        size: 23

        TextLocalize { key: root.caption }
    }

    Row {
        id: right

        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 14
        spacing: 3
    }
}

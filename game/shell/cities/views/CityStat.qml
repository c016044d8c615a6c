import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules

// One figure on a city's card.
Well {
    id: root

    property string captionKey
    property alias icon: picture.resource
    property alias name: figure.objectName
    property alias textColor: figure.color
    readonly property Label label: figure

    height: 86

    Label {
        x: 6
        y: 7
        width: parent.width - 2 * x
        size: Theme.smallText
        color: Theme.inkSoft

        TextLocalize { key: root.captionKey }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        spacing: 4

        Picture { id: picture; width: 36 }
        Heading { id: figure; width: Math.min(implicitWidth, root.width - 50); size: 28; text: "{VALUE}" }
    }
}

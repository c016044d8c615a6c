import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules

// One rule of the game, with a picture.
Well {
    id: root

    property alias picture: illustration.resource
    property string textKey

    height: 104

    Picture { id: illustration; x: 12; y: 14; width: 96; height: 76 }

    Label {
        anchors.verticalCenter: parent.verticalCenter
        x: 120
        width: root.width - x - 12
        wrap: true
        size: 20
        align: Text.AlignLeft

        TextLocalize { key: root.textKey }
    }
}

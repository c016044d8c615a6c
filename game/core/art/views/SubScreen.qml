import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules

// The coloured background and the title of a screen between the lobby's bars.
Rectangle {
    id: root

    property color tint
    property string titleKey
    // Where the room below the title begins and ends.
    readonly property real contentTop: Theme.topBarHeight + 96
    readonly property real contentBottom: height - Theme.bottomBarHeight - Theme.gap
    // Where the light comes from.
    property real focusY: height / 2

    anchors.fill: parent

    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(root.tint, 1.25) }
        GradientStop { position: 1; color: Qt.darker(root.tint, 1.45) }
    }

    Blocker {}

    Rays {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.focusY - height / 2
        scale: 1.9
        opacity: 0.4
    }

    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBarHeight + 18

        NumberAnimation on scale { from: 0.5; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
        TextLocalize { key: root.titleKey }
    }
}

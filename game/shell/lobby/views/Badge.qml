import QtQuick
import Lockerfray.Engine

// A throbbing dot that asks for a tap.
Rectangle {
    id: root

    property alias text: mark.text

    width: 32
    height: width
    radius: width / 2
    color: Theme.red
    border.color: Theme.ink
    border.width: Theme.outline

    SequentialAnimation on scale {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { to: 1.18; duration: 420; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 420; easing.type: Easing.InOutSine }
    }

    Heading {
        id: mark

        anchors.centerIn: parent
        text: "!"
        size: 21
    }
}

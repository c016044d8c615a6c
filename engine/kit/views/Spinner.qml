pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Engine

// Three hopping dots that say "wait".
Row {
    id: root

    property color color: Theme.yellow

    spacing: 10

    Repeater {
        model: 3

        Rectangle {
            id: dot

            required property int index

            width: 24
            height: 24
            radius: 12
            color: root.color
            border.color: Theme.ink
            border.width: Theme.outline

            SequentialAnimation on y {
                running: root.visible
                loops: Animation.Infinite

                PauseAnimation { duration: dot.index * 130 }
                NumberAnimation { to: -20; duration: 230; easing.type: Easing.OutQuad }
                NumberAnimation { to: 0; duration: 230; easing.type: Easing.InQuad }
                PauseAnimation { duration: 420 - dot.index * 130 }
            }
        }
    }
}

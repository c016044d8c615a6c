import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules

// The guide in person, with a speech bubble.
Item {
    id: root

    required property string key
    property bool speaks
    property bool awaitsTap
    // From 0, off the screen, to 1.
    property real shown: speaks ? 1 : 0

    width: 524
    height: 260
    opacity: Math.min(1, shown * 2)
    onKeyChanged: pop.restart()

    Behavior on shown {
        NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
    }

    Picture {
        id: figure

        x: -160 * (1 - root.shown)
        width: 150
        height: 260
        resource: "Characters/guide"
    }

    Panel {
        id: bubble

        x: 152
        y: 22
        width: root.width - x
        height: Math.max(112, words.height + 46)
        color: Theme.white
        transformOrigin: Item.Left

        Rectangle { z: -1; x: -9; y: 52; width: 24; height: 24; rotation: 45; color: Theme.ink }

        Label {
            id: words

            objectName: "guideText"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            width: parent.width - 36
            wrap: true
            size: 24

            TextLocalize { key: root.key }
        }

        Panel {
            anchors.right: parent.right
            anchors.rightMargin: 18
            y: parent.height - 16
            width: prompt.width + 32
            height: 38
            radius: 14
            lip: 3
            color: Theme.orange
            opacity: root.awaitsTap ? 1 : 0

            SequentialAnimation on scale {
                running: root.awaitsTap
                loops: Animation.Infinite

                NumberAnimation { to: 1.06; duration: 500; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
            }

            Heading {
                id: prompt

                x: 16
                y: 5
                size: 20

                TextLocalize { key: "TutorialTapAnywhere" }
            }
        }
    }

    ParallelAnimation {
        id: pop

        NumberAnimation { target: bubble; property: "scale"; from: 0.6; to: 1; duration: 300; easing.type: Easing.OutBack }
        NumberAnimation { target: figure; property: "y"; from: -16; to: 0; duration: 450; easing.type: Easing.OutBounce }
    }
}

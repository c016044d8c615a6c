import QtQuick
import Lockerfray.Core
import Lockerfray.Economy
import Lockerfray.Engine
import Lockerfray.Modules

// The lobby's chest, with the tokens toward the next one. It comes in once the tutorial is over.
Item {
    id: root

    property real shown: 0

    implicitWidth: 420
    implicitHeight: 88
    opacity: Math.min(1, shown)
    scale: shown

    GachaPawnView {
        id: view

        animator: animator
        showAndHideAnimation: true
        pawnGachaCounterText: count
        progressionSlider: bar
        progressionSliderText: tokens
        claimButton: open
        noticeText: notice
    }

    Animator {
        id: animator

        AnimatorState {
            name: "Hidden"
            trigger: "Hide"

            NumberAnimation { target: root; property: "shown"; to: 0; duration: Theme.normal }
        }
        AnimatorState {
            name: "Complete"
            trigger: "BarComplete"
            next: "Shown"

            Cue { argument: "sfx_chest_shake" }
            PropertyAction { target: sparks; property: "running"; value: true }
            NumberAnimation { target: chest; property: "scale"; from: 1.6; to: 1; duration: 700; easing.type: Easing.OutElastic }
        }
        AnimatorState {
            name: "Shown"
            trigger: "Show"
            from: ["Hidden", "Shown"]

            NumberAnimation { target: root; property: "shown"; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
        }
    }

    Panel {
        anchors.fill: parent
        anchors.leftMargin: 30
        anchors.topMargin: 8
        lip: 4
    }

    Label {
        x: 108
        y: 14
        width: 170
        align: Text.AlignLeft
        size: Theme.smallText
        color: Theme.inkSoft

        TextLocalize { key: "GachaNextChest" }
    }

    Slider {
        id: bar

        objectName: "progressionSlider"
        x: 122
        y: 42
        width: 158
        height: 30
        color: Theme.purple

        Picture { x: -18; y: -3; width: 36; resource: "Icons/token" }
        Heading { id: tokens; objectName: "progressionSliderText"; anchors.fill: parent; size: 20 }
    }

    Picture {
        id: chest

        y: -6
        width: 100
        resource: "Art/chest_closed"

        SequentialAnimation on rotation {
            running: open.interactable || view.isOpening
            alwaysRunToEnd: true
            loops: Animation.Infinite

            NumberAnimation { to: -9; duration: 90 }
            NumberAnimation { to: 0; duration: 700; easing.type: Easing.OutElastic }
            PauseAnimation { duration: 900 }
        }

        Burst { id: sparks; anchors.centerIn: parent }
    }

    Panel {
        x: -2
        y: -8
        width: 36
        height: 36
        radius: 18
        lip: 2
        color: Theme.red
        opacity: open.interactable ? 1 : 0

        Heading { id: count; objectName: "pawnGachaCounterText"; anchors.fill: parent; anchors.margins: 5; size: 21 }
    }

    // What became of an opening whose answer was lost, in a bubble over the bar.
    Panel {
        x: 30
        y: -height - 10
        width: root.width - 30
        height: notice.height + 24
        radius: 16
        lip: 3
        color: Theme.cream
        visible: notice.visible
    }

    Label {
        id: notice

        objectName: "chestNoticeText"
        x: 46
        y: -height - 22
        width: root.width - 62
        wrap: true
        size: Theme.smallText
        visible: false

        TextLocalize { key: "GachaNotOpened" }
    }

    Button {
        id: open

        objectName: "openChestButton"
        x: 292
        y: 18
        width: 116
        height: 58
        color: Theme.orange
        interactable: false

        Cue {}
        TextLocalize { key: view.isOpening ? "GachaOpening" : "GachaOpenButton" }
    }
}

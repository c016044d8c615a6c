import QtQuick
import Lockerfray.Core
import Lockerfray.Economy
import Lockerfray.Engine
import Lockerfray.Modules

// One place in the shop window.
TapArea {
    id: root

    readonly property bool isFinished: animator.current === "Finished"
    readonly property bool isTaken: isFinished || animator.current === "OnSale"

    width: 114
    height: 112

    SlotButtonUI { thumbnailImage: thumbnail; timerText: time }

    Animator {
        id: animator

        AnimatorState { name: "Empty" }
        AnimatorState {
            name: "OnSale"
            trigger: "Timer"

            NumberAnimation { target: thumbnail; property: "scale"; to: 1; duration: 320; easing.type: Easing.OutBack }
        }
        AnimatorState {
            name: "Finished"
            trigger: "Claim"

            Cue { argument: "sfx_timer_done" }
            PropertyAction { target: thumbnail; property: "scale"; value: 1 }
            SequentialAnimation {
                loops: Animation.Infinite

                NumberAnimation { target: thumbnail; property: "y"; to: -4; duration: 260; easing.type: Easing.OutQuad }
                NumberAnimation { target: thumbnail; property: "y"; to: 5; duration: 420; easing.type: Easing.OutBounce }
                PauseAnimation { duration: 400 }
            }
        }
        AnimatorState {
            name: "Collected"
            trigger: "Collect"

            NumberAnimation { target: thumbnail; property: "scale"; to: 0; duration: 220; easing.type: Easing.InBack }
        }
    }

    Panel {
        anchors.fill: parent
        radius: 14
        lip: root.isTaken ? 4 : 0
        color: root.isFinished ? Theme.yellow : root.isTaken ? Theme.cream : Theme.shade(Theme.wood)
    }

    Column {
        anchors.centerIn: parent
        opacity: root.isTaken ? 0 : 0.55

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 40; resource: "Icons/plus" }
        Label {
            width: 96
            size: Theme.smallText
            color: Theme.cream

            TextLocalize { key: "PawnShopFreeSlot" }
        }
    }

    Picture { id: thumbnail; anchors.horizontalCenter: parent.horizontalCenter; y: 5; width: 76; scale: 0 }

    Rectangle {
        x: 9
        y: 78
        width: root.width - 18
        height: 27
        radius: 11
        color: root.isFinished ? Theme.green : Theme.ink
        border.color: Theme.ink
        border.width: 2
        opacity: root.isTaken ? 1 : 0

        // In the middle while the server has not yet said how long the sale takes.
        Picture {
            x: time.text === "" ? (parent.width - width) / 2 : 3
            y: 2
            width: 23
            resource: "Icons/clock"
            opacity: root.isFinished ? 0 : 1
        }

        Label {
            id: time

            objectName: "timerText"
            anchors.fill: parent
            anchors.leftMargin: 24
            display: true
            size: 21
            color: Theme.white
        }

        Heading {
            anchors.fill: parent
            anchors.margins: 3
            size: 19
            opacity: root.isFinished ? 1 : 0

            TextLocalize { key: "PawnShopClaim" }
        }
    }

    Burst { anchors.centerIn: parent; running: animator.current === "Collected"; resource: "Art/coin"; count: 8; reach: 90 }
}

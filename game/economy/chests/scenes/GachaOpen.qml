pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Core
import Lockerfray.Economy
import Lockerfray.Engine
import Lockerfray.Modules

Scene {
    id: root

    z: Layer.cover

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.normal }

    GachaOpenBoxView {
        id: view

        beginPlayableDirector: begin
        middlePlayableDirector: middle
        endPlayableDirector: end
        rewardCard: reward.card
        earningGrid: earnings
        cardTemplate: RewardCard { width: 150 }
    }

    // The chest lands, waits for a tap, shakes, and bursts open on the first reward.
    Timeline {
        id: begin

        AnimationClip { id: drop; start: 0; duration: 0.7; from: -900; to: 0; ease: Easing.OutBounce }
        ActivationClip { start: 0.7; duration: 0.1; target: tapToOpen }
        GachaWaitForClickPlayableAsset { start: 0.75; gachaOpenBoxView: view }
        CueClip { start: 0.8; Cue { argument: "sfx_chest_shake" } }
        AnimationClip { id: shake; start: 0.8; duration: 0.7 }
        CueClip {
            start: 1.5
            onReached: {
                chest.resource = "Art/chest_open";
                sparks.running = true;
            }

            Cue { argument: "sfx_chest_open" }
        }
        ActivationClip { start: 1.5; duration: 0.9; target: reward }
        AnimationClip { start: 1.5; duration: 0.45; target: reward; property: "rise"; ease: Easing.OutBack }
        ActivationClip { start: 2.2; duration: 0.1; target: tapToContinue }
        GachaWaitForClickPlayableAsset { start: 2.25; gachaOpenBoxView: view }
    }

    Timeline {
        id: middle

        AnimationClip { start: 0; duration: 0.35; target: chest; property: "scale"; from: 1.18; to: 1; ease: Easing.OutBack }
        CueClip {
            start: 0.05
            onReached: sparks.running = true

            Cue { argument: "sfx_card_reveal" }
        }
        ActivationClip { start: 0.05; duration: 0.8; target: reward }
        AnimationClip { start: 0.05; duration: 0.45; target: reward; property: "rise"; ease: Easing.OutBack }
        ActivationClip { start: 0.65; duration: 0.1; target: tapToContinue }
        GachaWaitForClickPlayableAsset { start: 0.7; gachaOpenBoxView: view }
    }

    Timeline {
        id: end

        CueClip { start: 0; Cue { argument: "sfx_win" } }
        ActivationClip { start: 0; duration: 1; target: summary; stays: true }
        ActivationClip { start: 0.7; duration: 0.1; target: tapToContinue }
        GachaWaitForClickPlayableAsset { start: 0.75; gachaOpenBoxView: view }
        AnimationClip { start: 0.8; duration: 0.25; target: root; property: "opacity"; from: 1; to: 0 }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(Theme.purple, 2.4) }
            GradientStop { position: 1; color: Qt.darker(Theme.purple, 1.15) }
        }

        Blocker { objectName: "revealArea" }
    }

    Rays { anchors.centerIn: parent; scale: 2; opacity: 0.35 }

    Picture {
        id: chest

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height / 2 + 50 + drop.value
        width: 320
        resource: "Art/chest_closed"
        rotation: shake.value < 1 ? Math.sin(shake.value * 44) * shake.value * 11 : 0

        Burst { id: sparks; x: 160; y: 110; count: 22; size: 46; reach: 320 }
    }

    RewardCard {
        id: reward

        // From inside the chest to above it.
        property real rise: 0

        objectName: "rewardCard"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height / 2 + 20 - 360 * rise
        width: 270
        scale: 0.3 + 0.7 * rise
        visible: false
    }

    Column {
        id: summary

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(50, (root.height / 2 + 80 - height) / 2)
        spacing: 40
        visible: false

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter

            TextLocalize { key: "GachaRewardsTitle" }
        }

        Grid {
            id: earnings

            objectName: "earningGrid"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: children.length === 4 ? 2 : 3
            spacing: Theme.gap
        }
    }

    Heading {
        id: tapToOpen

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height / 2 - 110
        size: Theme.titleText
        visible: false

        TextLocalize { key: "GachaTapToOpen" }
    }

    Heading {
        id: tapToContinue

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 84
        visible: false

        TextLocalize { key: "GachaTapToContinue" }
    }
}

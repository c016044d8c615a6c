import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Auction

Scene {
    id: root

    // A lot bought for just what it held is neither a gain nor a loss, and is neither celebrated nor mourned.
    readonly property bool isLoss: profit.text.startsWith("-")
    readonly property bool isGain: /^[1-9]/.test(profit.text)

    function celebrate() { notes.running = isGain }
    function ring() {
        if (isGain || isLoss)
            SoundCues.Play(isGain ? "sfx_cash" : "sfx_outbid");
    }

    z: Layer.cover

    LotFinishedUI {
        playerName: name
        profit: profit
        lastBid: lastBid
        playerPhoto: photo.picture
        characterImage: character
    }

    Animator {
        AnimatorState {
            name: "Reveal"

            Cue { argument: "sfx_popup" }
            Call { at: 1; target: root; method: "ring" }
            NumberAnimation { target: slide; property: "y"; from: 520; to: 0; duration: 420; easing.type: Easing.OutBack }
            SequentialAnimation {
                PauseAnimation { duration: 1000 }
                // Decided when the pause is over, since the profit is set only after the panel has come in.
                ScriptAction { script: root.celebrate() }
                NumberAnimation { target: verdict; property: "scale"; to: 1; duration: 320; easing.type: Easing.OutBack }
                PauseAnimation { duration: 2330 }
                NumberAnimation { target: slide; property: "y"; to: 520; duration: 300; easing.type: Easing.InBack }
            }
        }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 26 + Theme.safeBottom
        width: 500
        height: 290
        transform: Translate { id: slide; y: 520 }

        Panel { anchors.fill: parent; radius: 28 }

        Ribbon {
            x: 236
            y: -26
            width: 210
            tint: Theme.red
            rotation: -3

            TextLocalize { key: "LotSoldText" }
        }

        Picture {
            id: character

            x: -4
            y: -86
            width: 210
            height: 364
        }

        PhotoFrame { id: photo; x: 206; y: 56 }

        NameLabel {
            id: name

            objectName: "playerName"
            anchors.verticalCenter: photo.verticalCenter
            x: 272
            width: 208
            align: Text.AlignLeft
            display: true
            size: Theme.headingText
        }

        AmountRow {
            x: 206
            y: 124
            width: 274
            caption: "PaidText"

            Heading { text: "$" }
            Heading { id: lastBid; objectName: "lastBid" }
        }

        AmountRow {
            id: verdict

            x: 206
            y: 190
            width: 274
            height: 72
            caption: "ProfitText"
            color: root.isGain ? Theme.green : root.isLoss ? Theme.red : Theme.grey
            scale: 0

            Heading { text: "$"; size: 36 }
            Heading { id: profit; objectName: "profit"; size: 36 }
        }

        Burst { id: notes; objectName: "moneyBurst"; z: -1; x: 340; resource: "Art/bill"; size: 48; reach: 220; duration: 1200 }
    }
}

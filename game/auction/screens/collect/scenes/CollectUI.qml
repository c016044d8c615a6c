import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Auction

Scene {
    id: root

    // From 0 while the lot is being emptied to 1 at the reckoning.
    property real reckoning: 0
    property real shown

    // The heap beside the running total grows with the first finds.
    component Heap: SequentialAnimation {
        id: grow

        required property Picture picture
        required property string resource

        PropertyAction { target: grow.picture; property: "resource"; value: grow.resource }
        Pop { item: grow.picture; peak: 1.35 }
    }

    z: Layer.screen

    NumberAnimation on shown { from: 0; to: 1; duration: 400; easing.type: Easing.OutCubic }

    CollectUI {
        lotOwnerCollectUi: owner
        animator: animator
        resultAnimationEstimatedValueText: estimated
        resultAnimationPaidText: paidInAll
        itemCard: ItemCard {}
    }

    LotOwnerCollectUI {
        id: owner

        playerPhoto: photo.picture
        characterImage: character
        playerName: name
        paidValueList: [paid]
    }

    ProfitCounter {
        id: counter

        numberSlots: [units, tens, hundreds, thousands, tenThousands]
        image: [currency]
    }

    Animator {
        id: animator

        AnimatorState { name: "Collecting" }
        AnimatorState { name: "One"; trigger: "box01"; Heap { picture: heap; resource: "Art/bill" } }
        AnimatorState { name: "Two"; trigger: "box02"; Heap { picture: heap; resource: "Art/money_small" } }
        AnimatorState { name: "Three"; trigger: "box03"; Heap { picture: heap; resource: "Art/money_medium" } }
        AnimatorState { name: "Many"; trigger: "box04"; Heap { picture: heap; resource: "Art/money_large" } }
        AnimatorState {
            name: "Results"
            trigger: "results"

            NumberAnimation { target: root; property: "reckoning"; to: 1; duration: 320; easing.type: Easing.OutBack }
        }
        AnimatorState {
            name: "Profit"
            trigger: "profit"

            Cue { argument: "sfx_win" }
            Call { target: pile.controller; method: "ResetMoney" }
            NumberAnimation { target: gain; property: "scale"; to: 1; duration: 350; easing.type: Easing.OutBack }
        }
        AnimatorState {
            name: "Loss"
            trigger: "loss"

            Cue { argument: "sfx_outbid" }
            NumberAnimation { target: loss; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutBounce }
        }
    }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12 + Theme.safeTop - (130 + Theme.safeTop) * (1 - root.shown + root.reckoning)
        width: 516
        height: 104

        Picture { id: character; objectName: "characterImage"; x: 8; y: 6; width: 52; height: 88 }
        PhotoFrame { id: photo; x: 52; y: 50; width: 40 }

        NameLabel {
            id: name

            objectName: "playerName"
            x: 96
            y: 14
            width: 250
            align: Text.AlignLeft
            display: true
            size: Theme.headingText
        }

        Label {
            x: 96
            y: 52
            width: 250
            align: Text.AlignLeft
            size: 19
            color: Theme.inkSoft

            TextLocalize { key: "CollectHintText" }
        }

        Well {
            x: 356
            y: 14
            width: 146
            height: 70

            Label {
                y: 3
                width: parent.width
                size: Theme.smallText
                color: Theme.inkSoft

                TextLocalize { key: "PaidText" }
            }

            Label {
                id: paid

                objectName: "paidValue"
                x: 8
                y: 26
                width: parent.width - 16
                display: true
                size: Theme.headingText
                color: Theme.red
            }
        }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 122 - Theme.safeBottom + (170 + Theme.safeBottom) * (1 - root.shown + root.reckoning)
        width: 516
        height: 104

        Panel {
            width: 336
            height: parent.height
            lip: 0
            color: Qt.lighter(Theme.ink, 1.35)

            Picture { id: heap; x: 10; y: 10; width: 100; height: 80; resource: "Art/coin" }

            Label {
                x: 116
                y: 12
                width: 206
                size: Theme.smallText
                color: Theme.sand

                TextLocalize { key: "TotalFoundText" }
            }

            MoneyLabel {
                objectName: "totalValue"
                x: 116
                y: 38
                width: 206
                size: 40
                text: "$ 0.00"

                TotalValueCollected {}
            }
        }

        Button {
            objectName: "skipCollectButton"
            x: 346
            width: 170
            height: parent.height
            color: Theme.blue
            icon: "Icons/skip"
            iconSize: 40

            SkipCollectButton {}
            TextLocalize { key: "SkipCollectText" }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: Math.min(1, root.reckoning)

        Blocker { enabled: root.reckoning > 0 }
    }

    // Active from the start, so that its reels are ready when the counter turns to them.
    Panel {
        z: 1
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -110
        width: 490
        height: 400
        radius: 28
        scale: root.reckoning
        opacity: root.reckoning > 0 ? 1 : 0

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -28

            TextLocalize { key: "CollectResultTitle" }
        }

        Column {
            x: 26
            y: 58
            width: parent.width - 52
            spacing: 10

            AmountRow {
                width: parent.width
                caption: "EstimatedValueText"
                color: Theme.teal

                Heading { id: estimated; objectName: "resultAnimationEstimatedValueText" }
            }

            AmountRow {
                width: parent.width
                caption: "PaidText"

                Heading { id: paidInAll; objectName: "resultAnimationPaidText" }
            }

            Well {
                width: parent.width
                height: 124

                Label {
                    id: currency

                    anchors.verticalCenter: parent.verticalCenter
                    x: 10
                    display: true
                    size: 44
                    text: "$"
                    visible: false
                }

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    layoutDirection: Qt.RightToLeft
                    spacing: 2

                    Reel { id: units }
                    Reel { id: tens }
                    Reel { id: hundreds }
                    Reel { id: thousands }
                    Reel { id: tenThousands }
                }
            }
        }

        Ribbon {
            id: gain

            anchors.horizontalCenter: parent.horizontalCenter
            y: 338
            height: 76
            size: 56
            tint: Theme.green
            rotation: -4
            scale: 0

            TextLocalize { key: "CollectProfitText" }
        }

        Ribbon {
            id: loss

            anchors.horizontalCenter: parent.horizontalCenter
            y: 338
            height: 76
            size: 56
            tint: Theme.red
            rotation: 4
            scale: 0

            TextLocalize { key: "CollectLossText" }
        }
    }

    MoneyPile {
        id: pile

        z: 1
        value: counter.profitTotal
    }
}

import QtQuick
import Lockerfray.Core
import Lockerfray.Economy
import Lockerfray.Engine
import Lockerfray.Auction

// The card of a find. It hovers over the point where it is placed, without leaving the screen.
Item {
    id: root

    property real rise: 0

    ItemCollectUi {
        itemNameLabel: name
        itemEstimatedValue: value
        rarityText: rarity
        starsAnimator: stars.animator
        rarityAnimator: rarityAnimator
        itemPriceAnimator: priceAnimator
    }

    RarityAnimator { id: rarityAnimator }

    Animator {
        id: priceAnimator

        AnimatorState { name: "None" }
        AnimatorState { name: "Common"; trigger: "Commun"; Pop { item: value } }
        AnimatorState { name: "Rare"; trigger: "Rare"; Pop { item: value; peak: 1.7 } }
        AnimatorState { name: "Epic"; trigger: "Epic"; Pop { item: value; peak: 2.3 } }
    }

    SequentialAnimation {
        running: true

        NumberAnimation { target: card; property: "scale"; from: 0.2; to: 1; duration: 240; easing.type: Easing.OutBack }
        NumberAnimation { target: root; property: "rise"; to: 26; duration: 1500 }
        ParallelAnimation {
            NumberAnimation { target: root; property: "rise"; to: 90; duration: 350 }
            NumberAnimation { target: card; property: "opacity"; to: 0; duration: 350 }
        }
    }

    Burst {
        anchors.centerIn: card
        running: priceAnimator.current === "Rare" || priceAnimator.current === "Epic"
        size: 40
        reach: 190
    }

    Panel {
        id: card

        x: Math.max(8 - root.x, Math.min(-width / 2, (root.parent?.width ?? 0) - root.x - width - 8))
        y: Math.max(150 - root.y, -height - 50) - root.rise
        width: 190
        height: 128
        radius: 16

        Panel {
            width: parent.width
            height: 36
            radius: 16
            lip: 0
            color: rarityAnimator.tint

            Heading {
                id: rarity

                objectName: "rarityText"
                anchors.verticalCenter: parent.verticalCenter
                x: 12
                width: 88
                align: Text.AlignLeft
                size: 19
            }

            Stars {
                id: stars

                anchors.verticalCenter: parent.verticalCenter
                x: 104
                size: 26

                QualityFeatureToggle {}
            }
        }

        Label {
            id: name

            objectName: "itemNameLabel"
            x: 10
            y: 42
            width: parent.width - 20
            size: 20
        }

        Label {
            id: value

            objectName: "itemEstimatedValue"
            x: 10
            y: 70
            width: parent.width - 20
            display: true
            size: 36
            color: Theme.shade(Theme.green)
        }
    }
}

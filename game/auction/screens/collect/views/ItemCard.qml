pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Engine
import Lockerfray.Auction

// The card of a find. It hovers over the point where it is placed, without leaving the screen.
Item {
    id: root

    property int stars: 0
    property color tint: Theme.common
    property real rise: 0

    component Stars: PropertyAction {
        property: "stars"
    }

    component Tint: PropertyAction {
        property: "tint"
    }

    ItemCollectUi {
        itemNameLabel: name
        itemEstimatedValue: value
        rarityText: rarity
        starsAnimator: starsAnimator
        rarityAnimator: rarityAnimator
        itemPriceAnimator: priceAnimator
    }

    Animator {
        id: starsAnimator

        AnimatorState { name: "None" }
        AnimatorState { name: "Old"; trigger: "Old"; Stars { target: root; value: 1 } }
        AnimatorState { name: "Worn"; trigger: "Worn"; Stars { target: root; value: 2 } }
        AnimatorState { name: "New"; trigger: "New"; Stars { target: root; value: 3 } }
    }

    Animator {
        id: rarityAnimator

        AnimatorState { name: "None" }
        AnimatorState { name: "Common"; trigger: "Common" }
        AnimatorState { name: "Rare"; trigger: "Rare"; Tint { target: root; value: Theme.rare } }
        AnimatorState { name: "Epic"; trigger: "Epic"; Tint { target: root; value: Theme.epic } }
    }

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
            color: root.tint

            Heading {
                id: rarity

                objectName: "rarityText"
                anchors.verticalCenter: parent.verticalCenter
                x: 12
                width: 88
                align: Text.AlignLeft
                size: 19
            }

            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 104

                Repeater {
                    model: 3

                    Picture {
                        required property int index

                        width: 26
                        resource: index < root.stars ? "Icons/star" : "Icons/star_empty"
                    }
                }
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

import QtQuick
import Lockerfray.Economy
import Lockerfray.Engine

// One reward of a chest. It turns over whenever it appears.
Item {
    id: root

    readonly property GachaRewardCard card: behaviour
    readonly property bool isItem: kind.current === "Item"
    // The whole card follows its width.
    readonly property real unit: width / 240
    property real turn: 0

    implicitWidth: 240
    height: width * 1.3
    transform: Scale { origin.x: root.width / 2; xScale: root.turn }

    component Turn: NumberAnimation {
        property: "turn"
        from: 0
        to: 1
        duration: 320
        easing.type: Easing.OutBack
    }

    GachaRewardCard {
        id: behaviour

        currencyText: amount
        item: thumbnail
        itemNameText: name
        rarityText: rarityName
        animator: kind
        rarityAnimator: rarity
    }

    RarityAnimator { id: rarity }

    Animator {
        id: kind

        AnimatorState { name: "None"; PropertyAction { target: root; property: "turn"; value: 0 } }
        AnimatorState { name: "Currency"; trigger: "CurrentPrizeCurrency"; Turn { target: root } }
        AnimatorState { name: "Trophies"; trigger: "CurrentPrizeTrophies"; Turn { target: root } }
        AnimatorState { name: "Item"; trigger: "CurrentPrizeItem"; Turn { target: root } }
    }

    Panel {
        anchors.fill: parent
        radius: 24 * root.unit
        color: root.isItem ? rarity.tint : Theme.orange
    }

    Rectangle {
        id: face

        x: 14 * root.unit
        y: (root.isItem ? 50 : 14) * root.unit
        width: root.width - 2 * x
        height: 236 * root.unit - y
        radius: 14 * root.unit
        color: Theme.cream

        Picture { id: thumbnail; anchors.centerIn: parent; width: 170 * root.unit; opacity: root.isItem ? 1 : 0 }

        Picture {
            anchors.centerIn: parent
            width: 170 * root.unit
            resource: kind.current === "Trophies" ? "Icons/trophy" : amount.text.includes("HC") ? "Icons/gem" : "Art/money_large"
            opacity: root.isItem ? 0 : 1
        }
    }

    Heading {
        id: rarityName

        objectName: "rarityText"
        x: face.x
        y: 10 * root.unit
        width: face.width
        size: 29 * root.unit
        opacity: root.isItem ? 1 : 0
    }

    Heading {
        id: name

        objectName: "itemNameText"
        x: face.x
        y: 250 * root.unit
        width: face.width
        size: 32 * root.unit
        opacity: root.isItem ? 1 : 0
    }

    Heading {
        id: amount

        objectName: "currencyText"
        x: face.x
        y: 243 * root.unit
        width: face.width
        size: 44 * root.unit
        opacity: root.isItem ? 0 : 1
    }
}

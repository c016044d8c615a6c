import QtQuick
import Lockerfray.Core
import Lockerfray.Economy
import Lockerfray.Engine
import Lockerfray.Modules

// An item of the inventory, in the colour of its rarity and with a star for each step of its quality.
TapArea {
    id: root

    readonly property color tint: rarity.current === "Epic" ? Theme.epic : rarity.current === "Rare" ? Theme.rare : Theme.common
    readonly property int stars: quality.current === "New" ? 3 : quality.current === "Worn" ? 2 : 1

    objectName: "inventoryItem"
    width: 116
    height: 156

    InventoryItemUI {
        priceTxt: price
        pawnTimerTxt: timer
        thumbnailImage: thumbnail
        rarityAnimator: rarity
        qualityAnimator: quality
        rarityText: rarityName
    }

    Animator {
        id: rarity

        AnimatorState { name: "Common"; trigger: "Common" }
        AnimatorState { name: "Rare"; trigger: "Rare" }
        AnimatorState { name: "Epic"; trigger: "Epic" }
    }

    Animator {
        id: quality

        AnimatorState { name: "Old"; trigger: "Old" }
        AnimatorState { name: "Worn"; trigger: "Worn" }
        AnimatorState { name: "New"; trigger: "New" }
    }

    Panel { anchors.fill: parent; radius: 16; lip: 4; color: root.tint }
    Heading { id: rarityName; objectName: "rarityText"; x: 8; y: 4; width: root.width - 2 * x; size: 16; TextLocalize {} }
    Well { x: 8; y: 25; width: root.width - 2 * x; height: 94; radius: 10; color: Theme.cream }
    Picture { id: thumbnail; objectName: "thumbnailImage"; anchors.horizontalCenter: parent.horizontalCenter; y: 27; width: 76 }

    Row {
        x: 11
        y: 100
        spacing: -2

        QualityFeatureToggle {}
        Picture { width: 17; resource: "Icons/star" }
        Picture { width: 17; resource: root.stars > 1 ? "Icons/star" : "Icons/star_empty" }
        Picture { width: 17; resource: root.stars > 2 ? "Icons/star" : "Icons/star_empty" }
    }

    Row {
        x: root.width - width - 12
        y: 100

        Picture { width: 16; resource: "Icons/clock" }
        Label { id: timer; objectName: "pawnTimerTxt"; height: 16; size: 14 }
    }

    MoneyLabel { id: price; objectName: "priceTxt"; x: 8; y: 119; width: root.width - 2 * x; size: 24 }
}

import QtQuick
import Lockerfray.Core
import Lockerfray.Economy
import Lockerfray.Engine
import Lockerfray.Modules

// One item that the player can put on sale.
TapArea {
    id: root

    objectName: "inventoryItem"
    width: 114
    height: 150

    NumberAnimation on scale { from: 0.6; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }

    InventoryItemUI {
        priceTxt: price
        pawnTimerTxt: time
        thumbnailImage: thumbnail
        rarityAnimator: rarity
        qualityAnimator: stars.animator
        rarityText: rarityName
    }

    RarityAnimator { id: rarity }

    Panel {
        anchors.fill: parent
        radius: 14
        lip: 4
        color: rarity.tint
    }

    Rectangle {
        x: 7
        y: 24
        width: root.width - 14
        height: 88
        radius: 9
        color: Theme.cream
    }

    Heading {
        id: rarityName

        objectName: "rarityText"
        x: 8
        y: 3
        width: 54
        align: Text.AlignLeft
        size: 16

        TextLocalize { key: "CategoryCommonText" }
    }

    Stars {
        id: stars

        objectName: "stars"
        x: 60
        y: 6
        size: 16

        QualityFeatureToggle {}
    }

    Picture { id: thumbnail; anchors.horizontalCenter: parent.horizontalCenter; y: 27; width: 78 }

    Rectangle {
        x: 4
        y: 90
        width: time.width + 30
        height: 24
        radius: 12
        color: Theme.ink

        Picture { x: 1; y: 1; width: 22; resource: "Icons/clock" }
        Label { id: time; objectName: "pawnTimerTxt"; x: 24; y: 2; display: true; size: 16; color: Theme.white }
    }

    MoneyLabel {
        id: price

        objectName: "priceTxt"
        x: 6
        y: 112
        width: root.width - 12
        size: 25
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Economy
import Lockerfray.Engine
import Lockerfray.Modules

// The items of one rarity, under its name.
Column {
    id: root

    spacing: 8

    CategoryRarityUI {
        rarityName: name
        rarityContainerGroup: cells
        cellTemplate: ItemTile {}
    }

    Panel {
        width: 480
        height: 40
        radius: 14
        lip: 3
        color: name.text === "Epic" ? Theme.epic : name.text === "Rare" ? Theme.rare : Theme.common

        // The book gives the rarity as it is named in the catalogue; the player reads it in their language.
        Heading { id: name; objectName: "rarityName"; visible: false }

        Heading {
            x: 16
            y: 3
            width: parent.width - 2 * x
            align: Text.AlignLeft
            size: 24

            TextLocalize { key: name.text === "" ? "" : "Category" + name.text + "Text" }
        }
    }

    Grid { id: cells; columns: 4; spacing: 8 }
}

pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Economy
import Lockerfray.Engine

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

        Heading { id: name; objectName: "rarityName"; x: 16; y: 3; size: 24 }
    }

    Grid { id: cells; columns: 4; spacing: 8 }
}

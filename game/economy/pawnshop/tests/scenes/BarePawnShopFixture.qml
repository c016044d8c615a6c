import QtQuick
import Lockerfray.Economy
import Lockerfray.Engine

// The pawn shop screen with only the parts that it cannot do without.
Scene {
    PawnShopUI {
        slotsRoot: slots
        slotTemplate: SaleSlot {}
        inventoryRoot: inventory
        cellTemplate: InventoryCell {}
    }

    Row { id: slots; y: 100; spacing: 8 }
    Row { id: inventory; y: 400; spacing: 8 }
}

pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Core
import Lockerfray.Economy
import Lockerfray.Engine
import Lockerfray.Modules

Scene {
    id: root

    readonly property real panelWidth: Math.min(width - 16, 650)
    readonly property int columns: Math.floor((panelWidth - 20) / 122)
    property real shown

    z: Layer.screen

    NumberAnimation on shown { to: 1; duration: 320; easing.type: Easing.OutCubic }

    PawnShopUI {
        id: shop

        slotsRoot: slots
        slotTemplate: SaleSlot {}
        inventoryRoot: inventory.content
        cellTemplate: InventoryCell {}
        claimAllButton: claimAll
        hurryAdButton: hurry
        hurryAdTimeToReduceText: hurry ? hurry.label : null
        claimAnimView: claim.view
    }

    Backdrop { resource: "Art/pawnshop"; opacity: root.shown }

    Picture {
        x: window.x + 4
        y: window.y - 168 * root.shown
        width: 190
        height: 330
        resource: "Characters/pawnbroker"
    }

    Panel {
        x: window.x + 186
        y: Theme.topBarHeight + 52
        width: window.width - 200
        height: 88
        lip: 4
        color: Theme.white
        scale: root.shown

        Label {
            anchors.fill: parent
            anchors.margins: 14
            anchors.rightMargin: 30
            wrap: true
            size: 20

            TextLocalize { key: "PawnShopHint" }
        }
    }

    CloseButton {
        objectName: "closePawnShopButton"
        x: window.x + window.width - width
        y: Theme.topBarHeight + 12

        ClosePawnShopButton {}
        Call { target: shop; method: "BackButtonSound" }
    }

    Panel {
        id: window

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBarHeight + 156
        width: root.panelWidth
        height: Math.max(slots.height, 112) + 112
        color: Theme.wood
        opacity: root.shown

        Grid {
            id: slots

            objectName: "slotsRoot"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            // Rows of equal length: six slots lie three and three rather than five and one.
            columns: Math.ceil(Math.max(1, children.length) / Math.ceil(Math.max(1, children.length) / root.columns))
            spacing: 8
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            spacing: 10

            Button {
                id: hurry

                objectName: "hurryAdButton"
                width: 222
                height: 66
                color: Theme.purple
                icon: "Icons/video"
                interactable: false

                Cue {}
            }

            Button {
                id: claimAll

                objectName: "claimAllButton"
                width: 248
                height: 66
                icon: "Icons/cash"
                interactable: false

                TextLocalize { key: "PawnShopClaimAll" }
            }
        }
    }

    Panel {
        id: stock

        anchors.horizontalCenter: parent.horizontalCenter
        y: window.y + window.height + 8 + 300 * (1 - root.shown)
        width: root.panelWidth
        height: root.height - (window.y + window.height + 8) - Theme.bottomBarHeight + 30

        Label {
            x: 22
            y: 8
            display: true
            size: 24

            TextLocalize { key: "PawnShopInventory" }
        }

        ScrollList {
            id: inventory

            objectName: "inventoryRoot"
            anchors.fill: parent
            anchors.margins: 6
            anchors.topMargin: 38
            anchors.bottomMargin: 30
            columns: root.columns
            spacing: 8
        }

        Label {
            anchors.centerIn: inventory
            width: 380
            wrap: true
            color: Theme.inkSoft
            opacity: shop.isStocked && inventory.isEmpty ? 1 : 0

            TextLocalize { key: "PawnShopEmptyInventory" }
        }

        Spinner { anchors.centerIn: inventory; visible: !shop.isStocked }
    }

    ClaimBanner { id: claim; anchors.centerIn: stock }
}

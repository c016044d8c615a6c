import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell

// The lobby's bottom bar.
Item {
    id: root

    // The scene that covers the hub.
    property string openScreen
    readonly property ButtonBase shopButton: shop
    readonly property ButtonBase chooseCharacterButton: characters
    readonly property ButtonBase auctionButton: auction
    readonly property ButtonBase pawnShopButton: pawnShop
    readonly property ButtonBase catalogButton: catalog

    anchors.bottom: parent.bottom
    width: parent.width
    height: Theme.bottomBarHeight

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 3
        color: Theme.ink

        Blocker {}
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        anchors.bottomMargin: Theme.safeBottom

        NavigationTab {
            id: shop

            objectName: "shopButton"
            icon: "Icons/shop"
            captionKey: "LobbyShop"
            onClicked: showNotice.restart()

            Picture { x: parent.width / 2 + 10; y: 42; width: 28; resource: "Icons/lock" }
        }

        NavigationTab {
            id: characters

            objectName: "chooseCharacterButton"
            icon: "Icons/character"
            captionKey: "LobbyBidders"
            current: root.openScreen === "CharScreenUI"
        }

        NavigationTab {
            id: auction

            objectName: "auctionButton"
            icon: "Icons/gavel"
            captionKey: "LobbyAuction"
            current: root.openScreen === "" || root.openScreen === "ProgressionUI"
        }

        NavigationTab {
            id: pawnShop

            objectName: "pawnShopButton"
            icon: "Icons/pawnshop"
            captionKey: "LobbyPawnShop"
            current: root.openScreen === "PawnShopUI"

            PawnShopBadge { x: parent.width - 36; y: 2 }
        }

        NavigationTab {
            id: catalog

            objectName: "catalogButton"
            icon: "Icons/book"
            captionKey: "LobbyCatalog"
            current: root.openScreen === "CatalogUI"
        }
    }

    Bubble {
        id: notice

        objectName: "shopNotice"
        x: 10
        y: -height - 10
        width: noticeText.width + 36
        height: 52
        tailX: shop.width / 2 - x
        transformOrigin: Item.BottomLeft
        scale: 0
        visible: scale > 0

        Label {
            id: noticeText

            anchors.centerIn: parent

            TextLocalize { key: "LobbyShopSoon" }
        }
    }

    SequentialAnimation {
        id: showNotice

        NumberAnimation {
            target: notice
            property: "scale"
            to: 1
            duration: Theme.normal
            easing.type: Easing.OutBack
        }

        PauseAnimation { duration: 1600 }
        NumberAnimation { target: notice; property: "scale"; to: 0; duration: Theme.quick }
    }
}

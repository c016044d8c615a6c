import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Auction

// The big button, which says what a bid costs, or why there is none to make.
Button {
    id: root

    property alias auctionUiAnimator: rules.auctionUiAnimator
    readonly property Label price: nextBid
    readonly property bool leads: rules.buttonStatus === BidButtonUI.AlreadyOwn

    implicitWidth: 290
    implicitHeight: 124
    radius: 28

    BidButtonUI { id: rules }

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.sink - 4
        spacing: 10
        opacity: root.interactable ? 1 : 0

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            width: 76
            resource: "Icons/gavel"
        }

        Column {
            Heading {
                width: 170
                size: 46

                TextLocalize { key: "BidButtonText" }
            }

            MoneyLabel {
                id: nextBid

                objectName: "nextBidTxt"
                width: 170
            }
        }
    }

    Panel {
        anchors.fill: parent
        radius: root.radius
        lip: 7
        color: Theme.yellow
        opacity: root.leads ? 1 : 0

        Heading {
            anchors.fill: parent
            anchors.margins: 18
            size: 38

            TextLocalize { key: "BidButtonLeadingText" }
        }
    }

    Heading {
        anchors.fill: parent
        anchors.margins: 18
        opacity: rules.buttonStatus === BidButtonUI.NoMoney ? 1 : 0

        TextLocalize { key: "BidButtonNoMoneyText" }
    }
}

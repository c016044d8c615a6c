import QtQuick
import Lockerfray.Engine
import Lockerfray.Auction

// A bidder during the bidding; the leader's panel rises, turns gold and wears the crown.
Item {
    id: root

    property color color: Theme.cream
    property real lead: 0

    implicitWidth: 124
    implicitHeight: 164
    // A seat that nobody has taken.
    opacity: name.text === "" && cash.text === "" ? 0 : 1

    PlayerUIController {
        animator: animator
        playerPhoto: photo.picture
        characterPortrait: portrait.picture
        playerNameText: name
        money: cash
        lastBidValue: lastBid
    }

    Animator {
        id: animator

        AnimatorState { name: "Waiting" }
        AnimatorState {
            name: "Leading"
            trigger: "IsWinning"

            NumberAnimation { target: root; property: "lead"; to: 1; duration: 300; easing.type: Easing.OutBack }
        }
        AnimatorState {
            name: "Trailing"
            trigger: "IsNotWinning"

            NumberAnimation { target: root; property: "lead"; to: 0; duration: 180 }
        }
    }

    Item {
        y: -14 * root.lead
        width: root.width
        height: root.height

        Panel {
            y: 30
            width: parent.width
            height: parent.height - y
            radius: 16
            color: Qt.tint(root.color, Qt.alpha(Theme.yellow, Math.max(0, Math.min(root.lead, 1))))
        }

        PhotoFrame {
            id: portrait

            anchors.horizontalCenter: parent.horizontalCenter
            y: 38
            width: 70
        }

        PhotoFrame {
            id: photo

            x: portrait.x + 54
            y: 76
            width: 34
        }

        NameLabel {
            id: name

            objectName: "playerNameText"
            x: 8
            y: 108
            width: parent.width - 16
            size: Theme.smallText
        }

        Label {
            id: cash

            objectName: "money"
            x: 8
            y: 128
            width: parent.width - 16
            display: true
            size: 20
            color: Theme.shade(Theme.green)
        }

        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 96
            height: 36
            radius: 14
            lip: 3
            color: root.lead > 0.5 ? Theme.green : Theme.sand
            opacity: lastBid.text === "" ? 0 : 1

            Label {
                id: lastBid

                objectName: "lastBidValue"
                x: 8
                y: 3
                width: parent.width - 16
                display: true
                outlined: root.lead > 0.5
                size: 21
                color: outlined ? Theme.white : Theme.inkSoft
            }
        }

        Picture {
            x: -8
            y: -20
            width: 44
            resource: "Icons/crown"
            rotation: -22
            scale: Math.max(0, root.lead)
        }
    }
}

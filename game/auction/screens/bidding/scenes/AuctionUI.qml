import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Auction

Scene {
    id: root

    // From 0, off the screen, to 1.
    property real shown: 0

    z: Layer.screen

    AuctionUIController {}
    BidValueUI { bidValueTxt: bidValue; nextBidTxt: bidButton.price }
    CountdownPanelUI { countdownTxt: countdown }

    Animator {
        id: animator

        AnimatorState {
            name: "Enter"

            NumberAnimation { target: root; property: "shown"; to: 1; duration: 380; easing.type: Easing.OutCubic }
        }
        AnimatorState {
            name: "Winning"
            trigger: "Winning"
            from: ["Enter", "Winning", "NotMoney"]

            Pop { item: bidButton; peak: 1.08 }
        }
        AnimatorState {
            name: "NotMoney"
            trigger: "NotMoney"
            from: ["Enter", "Winning", "NotMoney"]

            Cue { argument: "sfx_error" }
            SequentialAnimation {
                NumberAnimation { target: bidButton; property: "rotation"; to: -5; duration: 60 }
                NumberAnimation { target: bidButton; property: "rotation"; to: 0; duration: 420; easing.type: Easing.OutElastic }
            }
        }
        AnimatorState {
            name: "ShowOff"
            trigger: "ShowOff"

            SequentialAnimation {
                PauseAnimation { duration: 500 }
                NumberAnimation { target: root; property: "shown"; to: 0; duration: 380; easing.type: Easing.InBack }
            }
        }
    }

    Panel {
        x: root.width - (width + 14) * root.shown
        y: 106 + Theme.safeTop
        width: 140
        height: 42
        radius: 14
        lip: 3
        color: Theme.teal

        CurrentLotTextUI {}

        Heading {
            objectName: "currentLotText"
            x: 10
            y: 4
            width: parent.width - 20
            size: 24
        }
    }

    Item {
        id: desk

        y: root.height - (height + 30 + Theme.safeBottom) * root.shown + 30
        width: root.width
        height: 326

        Panel {
            x: -10
            y: 104
            width: parent.width + 20
            height: parent.height
            color: Theme.wood

            Blocker {}
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 7

            BidderPanel {
                color: Theme.sky

                LocalPlayerController {}
            }

            Row {
                spacing: 7

                EnemiesController {}
                BidderPanel {}
                BidderPanel {}
                BidderPanel {}
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 180
            spacing: 12

            Panel {
                width: 214
                height: bidButton.height
                radius: 24
                lip: 0
                color: Qt.lighter(Theme.ink, 1.35)

                Label {
                    x: 12
                    y: 8
                    width: parent.width - 24
                    size: Theme.smallText
                    color: Theme.sand

                    TextLocalize { key: "CurrentBidText" }
                }

                Row {
                    id: price

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 28

                    MoneyLabel { text: "$"; size: 44 }
                    MoneyLabel {
                        id: bidValue

                        objectName: "bidValueTxt"
                        width: Math.min(implicitWidth, 160)
                        size: 44
                        onTextChanged: raise.restart()
                    }

                    Pop { id: raise; item: price }
                }

                // Once, twice, sold.
                Slider {
                    id: fuse

                    x: 16
                    y: 88
                    width: 142
                    height: 22
                    maxValue: 3
                    value: Number(countdown.text)
                    color: value > 1.2 ? Theme.red : Theme.orange

                    Behavior on value {
                        NumberAnimation { duration: Theme.normal }
                    }
                }

                Heading {
                    id: countdown

                    objectName: "countdownTxt"
                    anchors.verticalCenter: fuse.verticalCenter
                    x: 162
                    width: 38
                    text: "0"
                    color: text === "0" ? Theme.inkSoft : fuse.color
                    onTextChanged: count.restart()

                    Pop { id: count; item: countdown; peak: 1.8 }
                }
            }

            BidButton {
                id: bidButton

                objectName: "bidButton"
                auctionUiAnimator: animator
                onClicked: notes.running = true

                Burst { id: notes; z: -1; anchors.centerIn: parent; resource: "Art/bill"; size: 44; count: 9; reach: 230; duration: 600 }
            }
        }
    }

    Blocker { enabled: animator.current === "ShowOff" }
}

pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Engine
import Lockerfray.Shell

// The testers' tools, one tab each. For developers and testers, and therefore in English only.
Group {
    id: root

    z: 9000
    objectName: "QAPanel"

    QAPanelsTool {
        id: panel

        qaTabsPanel: tabs
        qaTabsPrefab: Component { QATab {} }
        qaToolsPanel: tools
        qaToolsContainer: root
        qaTools: [languageSelector, localNotification, offline, ongoingFeatures, serverCheat, timescale]
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.ink

        Blocker {}
    }

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 64
        text: "QA tools"
    }

    CloseButton {
        objectName: "closeQAPanel"
        anchors.right: parent.right
        anchors.margins: 10
        y: 8
        Call { target: panel; method: "HideQAToolsContainer" }
    }

    Flow {
        id: tabs

        x: 12
        y: 74
        width: parent.width - 2 * x
        spacing: 8
    }

    Item {
        id: tools

        anchors { left: tabs.left; right: tabs.right; top: tabs.bottom; bottom: parent.bottom }
        anchors.topMargin: 22

        QAToolsLoader {}
    }

    Component {
        id: languageSelector

        Column {
            objectName: "QALanguageSelector"
            spacing: 14

            LanguageSelectorQATool { id: language }

            Label {
                width: 500
                wrap: true
                align: Text.AlignLeft
                color: Theme.cream
                text: "The language is chosen in the settings."
            }
            QAButton {
                objectName: "changeLanguage"
                text: "Change language"
                Call { target: language; method: "ChangeLanguage" }
            }
        }
    }

    Component {
        id: localNotification

        Flow {
            objectName: "QALocalNotification"
            width: 500
            spacing: 12

            LocalNotificationQATool { id: notifications }

            QAButton {
                objectName: "schedule10s"
                text: "In 10 seconds"
                Call { target: notifications; method: "OnSchedule10SClick" }
            }
            QAButton {
                objectName: "schedule1min"
                text: "In 1 minute"
                Call { target: notifications; method: "OnSchedule1MinClick" }
            }
            QAButton {
                objectName: "retentionNotification"
                text: "Retention"
                Call { target: notifications; method: "OnRetentionNotification" }
            }
            QAButton {
                objectName: "pawnShopNotification"
                text: "Pawn shop"
                Call { target: notifications; method: "OnPawnShopNotification" }
            }
            QAButton {
                objectName: "progressionRank1"
                text: "Progression, city 1"
                Call { target: notifications; method: "OnProgressionNotification_Rank1" }
            }
            QAButton {
                objectName: "progressionRank2"
                text: "Progression, city 2"
                Call { target: notifications; method: "OnProgressionNotification_Rank2" }
            }
        }
    }

    Component {
        id: offline

        Column {
            objectName: "QAOffline"
            spacing: 14

            OfflineQATool { id: room; currentLotIndex: lot.field }

            QAField { id: lot; caption: "Lot index"; name: "currentLotIndex"; placeholder: "current" }

            Label { text: "Auction status"; color: Theme.yellow; size: 19 }
            Flow {
                width: 500
                spacing: 10

                Repeater {
                    model: ["INSPECT", "PLAY", "FINISHED"]

                    QAButton {
                        id: auctionStatus

                        required property string modelData

                        objectName: "auction" + modelData
                        width: 150
                        text: modelData
                        Call { target: room; method: "SetAuctionStatus"; argument: auctionStatus.modelData }
                    }
                }
            }

            Label { text: "Lot status"; color: Theme.yellow; size: 19 }
            Flow {
                width: 500
                spacing: 10

                Repeater {
                    model: ["INSPECT", "PLAY", "FINISHED"]

                    QAButton {
                        id: lotStatus

                        required property string modelData

                        objectName: "lot" + modelData
                        width: 150
                        text: modelData
                        Call { target: room; method: "SetLotStatus"; argument: lotStatus.modelData }
                    }
                }
            }

            Label { text: "Opponents and the auctioneer"; color: Theme.yellow; size: 19 }
            Flow {
                width: 500
                spacing: 10

                Repeater {
                    model: 3

                    QAButton {
                        id: bid

                        required property int index

                        objectName: "enemyBid" + index
                        width: 150
                        text: "Bid " + (index + 1)
                        Call { target: room; method: "EnemyBid"; argument: bid.index }
                    }
                }
                Repeater {
                    model: ["No call", "Going once", "Going twice"]

                    QAButton {
                        id: dole

                        required property int index
                        required property string modelData

                        objectName: "lotDole" + index
                        width: 150
                        color: Theme.purple
                        text: modelData
                        Call { target: room; method: "SetLotDole"; argument: dole.index }
                    }
                }
            }
        }
    }

    Component {
        id: ongoingFeatures

        Column {
            objectName: "QAOngoingFeatures"
            spacing: 14

            OngoingFeaturesQATool { id: features }

            QAButton {
                objectName: "goToOfflineAuction"
                width: 320
                text: "Offline auction"
                Call { target: features; method: "GoToOfflineAuction" }
            }
            QAButton {
                objectName: "goToPawnShopOnboarding"
                width: 320
                text: "Pawn shop lesson"
                Call { target: features; method: "GoToPawnShopOnboarding" }
            }
        }
    }

    Component {
        id: serverCheat

        Column {
            objectName: "QAServerCheat"
            spacing: 12

            ServerCheatQATool {
                id: cheat

                giveThrophiesInputField: trophies.field
                giveMoneyInputField: giveMoney.field
                removeMoneyInputField: removeMoney.field
                giveItemsInputField: items.field
                firebaseIdLabel: userId
            }

            Row {
                spacing: 12
                QAField { id: trophies; caption: "Trophies"; name: "trophiesInput" }
                QAButton {
                    objectName: "giveTrophies"
                    width: 150
                    text: "Give"
                    Call { target: cheat; method: "GiveTrophiesAmount" }
                }
            }
            Row {
                spacing: 12
                QAField { id: giveMoney; caption: "Money to give"; name: "giveMoneyInput" }
                QAButton {
                    objectName: "giveMoney"
                    width: 150
                    text: "Give"
                    Call { target: cheat; method: "GiveMoney" }
                }
            }
            Row {
                spacing: 12
                QAField { id: removeMoney; caption: "Money to take"; name: "removeMoneyInput" }
                QAButton {
                    objectName: "removeMoney"
                    width: 150
                    text: "Take"
                    Call { target: cheat; method: "RemoveMoney" }
                }
            }
            Row {
                spacing: 12
                QAField { id: items; caption: "Random items"; name: "itemsInput" }
                QAButton {
                    objectName: "giveRandomItem"
                    width: 150
                    text: "Give"
                    Call { target: cheat; method: "GiveRandomItem" }
                }
            }
            Flow {
                width: 500
                spacing: 10

                QAButton {
                    objectName: "clearMoney"
                    width: 240
                    text: "Clear money"
                    Call { target: cheat; method: "ClearMoney" }
                }
                QAButton {
                    objectName: "rankUp"
                    width: 240
                    text: "Rank up"
                    Call { target: cheat; method: "RankUp" }
                }
                QAButton {
                    objectName: "copyFirebaseId"
                    width: 240
                    text: "Copy user id"
                    Call { target: cheat; method: "CopyFirebaseId" }
                }
                QAButton {
                    objectName: "forcePawnShopRequestError"
                    width: 240
                    color: Theme.red
                    text: "Pawn shop error"
                    Call { target: cheat; method: "ForcePawnShopRequestError" }
                }
            }
            Label {
                id: userId

                objectName: "FirebaseIdLabel"
                width: 500
                wrap: true
                align: Text.AlignLeft
                color: Theme.cream
                size: 18
            }
        }
    }

    Component {
        id: timescale

        Column {
            objectName: "QATimescale"
            spacing: 16

            TimescaleQATool { slider: scale; currentValueText: value }

            Label {
                id: value

                objectName: "currentValueText"
                color: Theme.cream
                size: 24
            }
            Slider {
                id: scale

                objectName: "timescaleSlider"
                width: 480
                height: 40
                minValue: 0
                maxValue: 3
                value: 1
                interactable: true
            }
        }
    }
}

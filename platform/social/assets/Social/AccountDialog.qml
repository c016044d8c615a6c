pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Engine
import Lockerfray.Platform

Group {
    id: root

    required property var texts
    property bool isRequest: false
    property string title
    property string message
    readonly property var chosenIds: choice.chosenIds
    readonly property string prefix: isRequest ? "socialRequest" : "socialLogin"

    objectName: isRequest ? "SocialRequestDialog" : "SocialLoginDialog"
    z: 1000

    SocialDialog {
        id: choice

        confirmButton: confirm
        cancelButton: cancel
        accountList: accounts
        accountTemplate: account
    }

    Component {
        id: account

        TapArea {
            id: row

            property string accountId
            property string accountName
            readonly property bool isChosen: root.chosenIds.indexOf(accountId) >= 0

            objectName: "socialAccount" + accountId
            width: dialog.contentWidth
            height: 84

            Panel {
                anchors.fill: parent
                color: row.isChosen ? Theme.sky : Theme.sand
                lip: 4

                Behavior on color {
                    ColorAnimation { duration: Theme.quick }
                }
            }

            Rectangle {
                x: 13
                y: 10
                width: 60
                height: 60
                radius: 6
                color: Theme.ink

                Picture {
                    objectName: "accountPicture"
                    anchors.centerIn: parent
                    width: 54
                    resource: "Icons/character"
                }
            }

            Label {
                x: 88
                width: parent.width - x - 70
                height: 80
                align: Text.AlignLeft
                size: 25
                text: row.accountName
            }

            Picture {
                x: parent.width - width - 16
                y: 18
                width: 44
                resource: "Icons/check"
                scale: row.isChosen ? 1 : 0

                Behavior on scale {
                    NumberAnimation { duration: Theme.quick }
                }
            }
        }
    }

    Scrim {}

    Dialog {
        id: dialog

        Row {
            spacing: Theme.gap

            Picture {
                width: 64
                resource: root.isRequest ? "Icons/gift" : "Icons/friends"
            }

            Label {
                width: Math.min(implicitWidth, dialog.contentWidth - 64 - Theme.gap)
                height: 64
                display: true
                size: Theme.titleText
                text: root.isRequest ? root.title || root.texts.SocialRequestTitle : root.texts.SocialDialogTitle
            }
        }

        Label {
            width: dialog.contentWidth
            wrap: true
            size: 20
            color: Theme.inkSoft
            text: root.isRequest ? root.message || root.texts.SocialRequestMessage : root.texts.SocialDialogMessage
        }

        Column {
            id: accounts

            spacing: 10
        }

        Row {
            spacing: Theme.gap

            Button {
                id: cancel

                objectName: root.prefix + "Cancel"
                width: 170
                color: Theme.red
                text: root.texts.SocialDialogCancel
            }

            Button {
                id: confirm

                objectName: root.prefix + "Confirm"
                width: dialog.contentWidth - cancel.width - Theme.gap
                color: Theme.blue
                interactable: root.chosenIds.length > 0
                text: root.isRequest ? root.texts.SocialRequestConfirm : root.texts.SocialDialogConfirm
            }
        }
    }
}

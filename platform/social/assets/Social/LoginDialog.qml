pragma ComponentBehavior: Bound
import QtQuick
import Lockerfray.Engine
import Lockerfray.Platform

Group {
    id: root

    required property var texts

    objectName: "SocialLoginDialog"
    z: 1000

    SocialLoginDialog {
        id: login

        socialLoginConfirm: confirm
        socialLoginCancel: cancel
        accountList: accounts
        accountTemplate: account
    }

    Component {
        id: account

        TapArea {
            id: row

            property string accountId
            property string accountName
            readonly property bool isChosen: login.chosenId === accountId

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
                resource: "Icons/friends"
            }

            Label {
                height: 64
                display: true
                size: Theme.titleText
                text: root.texts.SocialDialogTitle
            }
        }

        Label {
            width: dialog.contentWidth
            wrap: true
            size: 20
            color: Theme.inkSoft
            text: root.texts.SocialDialogMessage
        }

        Column {
            id: accounts

            spacing: 10
        }

        Row {
            spacing: Theme.gap

            Button {
                id: cancel

                objectName: "socialLoginCancel"
                width: 170
                color: Theme.red
                text: root.texts.SocialDialogCancel
            }

            Button {
                id: confirm

                objectName: "socialLoginConfirm"
                width: dialog.contentWidth - cancel.width - Theme.gap
                color: Theme.blue
                text: root.texts.SocialDialogConfirm
            }
        }
    }
}

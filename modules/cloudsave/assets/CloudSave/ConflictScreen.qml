import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules

Group {
    id: root

    // A dialog under a ribbon, which pops in each time that it is shown.
    component Popup: Dialog {
        id: popup

        property alias titleKey: title.key

        onVisibleChanged: {
            if (visible)
                pop.restart();
        }

        Item {
            width: popup.contentWidth
            height: 14

            NumberAnimation {
                id: pop

                target: popup
                property: "scale"
                from: 0.8
                to: 1
                duration: Theme.normal
                easing.type: Easing.OutBack
            }

            Ribbon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -58
                width: 280

                TextLocalize { id: title }
            }
        }
    }

    component SaveCard: Panel {
        id: card

        property alias icon: picture.resource
        property alias nameKey: name.key
        property alias placeKey: place.key
        property alias buttonName: keep.objectName
        property alias informationName: time.objectName
        property alias buttonColor: keep.color
        required property QtObject target
        required property string method
        readonly property Label information: time

        height: 204
        lip: 4

        Picture {
            id: picture

            x: 16
            y: 16
            width: 92
        }

        Column {
            x: 122
            y: 14
            width: card.width - x - 16

            Label {
                width: parent.width
                align: Text.AlignLeft
                display: true
                size: Theme.headingText

                TextLocalize { id: name }
            }

            Label {
                width: parent.width
                align: Text.AlignLeft
                size: 19
                color: Theme.inkSoft

                TextLocalize { id: place }
            }

            Row {
                topPadding: 6
                spacing: 6

                Picture {
                    width: 27
                    resource: "Icons/clock"
                }

                Label {
                    id: time

                    width: card.width - 171
                    align: Text.AlignLeft
                }
            }
        }

        Button {
            id: keep

            x: 16
            y: 124
            width: card.width - 2 * x
            height: 62

            TextLocalize { key: "CloudSave.Keep" }
            Call { target: card.target; method: card.method }
        }
    }

    objectName: "CloudSaveConflictScreen"
    z: Layer.alert

    CloudSaveConflictManualSolver { id: manualSolver }

    DefaultCloudSaveConflictView {
        id: view

        solver: manualSolver
        conflictPopup: choice
        confirmPopup: confirmation
    }

    Scrim {}

    Group {
        visible: false

        DefaultCloudSaveResolveConflictPopup {
            id: choice

            localInformation: local.information
            remoteInformation: remote.information
        }

        Popup {
            id: choiceDialog

            titleKey: "CloudSave.Title"
            spacing: 16

            Label {
                width: choiceDialog.contentWidth
                wrap: true

                TextLocalize { key: "CloudSave.Message" }
            }

            SaveCard {
                id: local

                width: choiceDialog.contentWidth
                color: Theme.sand
                icon: "Icons/phone"
                nameKey: "CloudSave.Current"
                placeKey: "CloudSave.OnDevice"
                informationName: "LocalInformation"
                buttonName: "selectLocalButton"
                target: view
                method: "SelectLocal"
            }

            SaveCard {
                id: remote

                width: choiceDialog.contentWidth
                color: Qt.lighter(Theme.sky, 1.18)
                icon: "Icons/cloud"
                nameKey: "CloudSave.Online"
                placeKey: "CloudSave.InCloud"
                informationName: "RemoteInformation"
                buttonName: "selectRemoteButton"
                buttonColor: Theme.blue
                target: view
                method: "SelectRemote"
            }

            Button {
                objectName: "cancelConflictButton"
                height: 56
                color: Theme.red

                TextLocalize { key: "CloudSave.Later" }
                Call { target: manualSolver; method: "Cancel" }
                Call { target: view; method: "Close" }
            }
        }
    }

    Group {
        visible: false

        DefaultCloudSaveConfirmConflictPopup {
            id: confirmation

            confirmDescription: "CloudSave.ConfirmDescription"
            confirmButton: confirm
            confirmDescriptionText: description
        }

        Popup {
            id: confirmDialog

            titleKey: "CloudSave.ConfirmTitle"

            Picture {
                width: 110
                resource: "Icons/warning"
            }

            Label {
                id: description

                objectName: "ConfirmDescriptionText"
                width: confirmDialog.contentWidth
                wrap: true
                size: 24
            }

            Row {
                spacing: Theme.gap

                Button {
                    id: back

                    objectName: "backToChoiceButton"
                    width: 170
                    color: Theme.blue

                    TextLocalize { key: "CloudSave.Back" }
                    Call { target: view; method: "Back" }
                }

                Button {
                    id: confirm

                    objectName: "ConfirmButton"
                    width: confirmDialog.contentWidth - back.width - Theme.gap

                    TextLocalize { key: "CloudSave.Confirm" }
                }
            }
        }
    }
}

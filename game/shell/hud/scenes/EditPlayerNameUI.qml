import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell

Scene {
    z: Layer.popup

    EditPlayerNamePanel {
        id: editor

        editPlayerNameField: field
        alertText: alert
        failureText: failure
        button: confirm
    }

    Scrim {}

    Dialog {
        id: dialog

        spacing: Theme.gap

        Ribbon { TextLocalize { key: "NameTitle" } }

        Item {
            width: 120
            height: 132

            FramedPhoto { id: portrait; y: 12; width: 120; frameColor: Theme.yellow }
            CharacterImage { characterImage: portrait.picture; type: CharacterImage.PORTRAIT }
        }

        Label { width: dialog.contentWidth; wrap: true; TextLocalize { key: "NameHint" } }
        TextField { id: field; objectName: "editPlayerNameField"; size: 30 }

        Item {
            width: dialog.contentWidth
            height: 20

            Label {
                id: alert

                objectName: "alertText"
                anchors.fill: parent
                visible: false
                color: Theme.red

                TextLocalize { key: "NameEmpty" }
            }

            Label {
                id: failure

                objectName: "failureText"
                anchors.fill: parent
                visible: false
                color: Theme.red

                TextLocalize { key: "NameNotSaved" }
            }
        }

        Button {
            id: confirm

            objectName: "confirmButton"
            icon: "Icons/check"
            interactable: false

            TextLocalize { key: "NameSave" }
            Cue {}
        }
    }

    DialogCloser {
        dialog: dialog

        Call { target: editor; method: "Close" }
    }
}

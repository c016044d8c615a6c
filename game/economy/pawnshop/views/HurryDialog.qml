import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules

// The look of both pop-ups that follow a hurry video.
Item {
    id: root

    required property string titleKey
    required property string descriptionKey
    property alias icon: picture.resource
    property alias tint: title.tint
    readonly property Label description: message
    readonly property Button closeButton: ok
    readonly property Animator animator: looks

    anchors.fill: parent

    Animator {
        id: looks

        AnimatorState { name: "Hidden" }
        AnimatorState { name: "Show"; trigger: "Show"; Cue { argument: "sfx_popup" } }
        AnimatorState {
            name: "Exit"
            trigger: "Exit"

            NumberAnimation { target: dialog; property: "scale"; to: 0; duration: 300; easing.type: Easing.InBack }
            NumberAnimation { target: scrim; property: "opacity"; to: 0; duration: 450 }
        }
    }

    Scrim { id: scrim }

    Dialog {
        id: dialog

        Ribbon {
            id: title

            TextLocalize { key: root.titleKey }
        }

        Picture { id: picture; width: 130 }

        Label {
            id: message

            objectName: "descriptionText"
            width: dialog.contentWidth
            wrap: true
            size: 24

            TextLocalize { key: root.descriptionKey }
        }

        Button {
            id: ok

            objectName: "hurryOkButton"

            Cue {}
            TextLocalize { key: "EconomyOk" }
        }
    }
}

import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell

Scene {
    id: root

    z: Layer.popup

    TutorialPopupController { id: popup; waitToCloseSeconds: 0.25 }

    Animator {
        AnimatorState { name: "Hidden" }
        AnimatorState {
            name: "Shown"
            trigger: "Show"

            NumberAnimation { target: dialog; property: "opacity"; to: 1; duration: Theme.quick }
            Cue { argument: "sfx_popup" }
        }
    }

    NumberAnimation { id: fadeOut; target: root; property: "opacity"; to: 0; duration: 220 }

    Scrim {}

    Dialog {
        id: dialog

        spacing: Theme.gap
        opacity: 0

        Ribbon { tint: Theme.purple; TextLocalize { key: "HelpTitle" } }
        Item { width: 1; height: 2 }
        HelpStep { width: dialog.contentWidth; picture: "Icons/gavel"; textKey: "HelpBid" }
        HelpStep { width: dialog.contentWidth; picture: "Art/truck_1"; textKey: "HelpCollect" }
        HelpStep { width: dialog.contentWidth; picture: "Art/money_medium"; textKey: "HelpSell" }
        HelpStep { width: dialog.contentWidth; picture: "Icons/trophy"; textKey: "HelpClimb" }

        Button {
            objectName: "closeButton"
            onClicked: fadeOut.start()

            TextLocalize { key: "HelpDone" }
            Cue {}
            Call { target: popup; method: "ClosePopup" }
        }
    }
}

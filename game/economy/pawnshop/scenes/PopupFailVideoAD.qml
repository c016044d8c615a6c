import QtQuick
import Lockerfray.Economy
import Lockerfray.Engine

Scene {
    z: Layer.popup

    HurryAdFailurePopup { closeButton: dialog.closeButton; animator: dialog.animator }

    HurryDialog {
        id: dialog

        titleKey: "FailTimerAdTitle"
        descriptionKey: "FailTimerAdContent"
        icon: "Icons/video"
        tint: Theme.red
    }
}

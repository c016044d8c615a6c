import QtQuick
import Lockerfray.Economy
import Lockerfray.Engine

Scene {
    z: Layer.popup

    HurryAdConfirmationPopup {
        descriptionText: dialog.description
        closeButton: dialog.closeButton
        animator: dialog.animator
    }

    HurryDialog {
        id: dialog

        titleKey: "RewardTimerAdTitle"
        descriptionKey: "RewardTimerAdFallback"
        icon: "Icons/hurry"
        tint: Theme.purple
    }
}

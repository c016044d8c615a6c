import QtQuick
import Lockerfray.Core
import Lockerfray.Economy
import Lockerfray.Engine
import Lockerfray.Modules

Scene {
    id: root

    readonly property bool isFound: animator.current === "Unlocked"

    z: Layer.popup

    CategoryItemUI {
        itemAsset: picture
        itemName: name
        btnOk: ok
        animator: animator
        starsAnimator: stars.animator
    }

    Animator {
        id: animator

        AnimatorState { name: "Available"; trigger: "Available" }
        AnimatorState { name: "Unlocked"; trigger: "Unlocked" }
    }

    Scrim {}

    Dialog {
        id: dialog

        width: 420

        Well {
            width: dialog.contentWidth
            height: 270
            color: root.isFound ? Theme.sky : Theme.sand
            clip: true

            Rays { anchors.centerIn: parent; visible: root.isFound }
            Picture { id: picture; anchors.centerIn: parent; width: 210; opacity: root.isFound ? 1 : 0.2 }
            Picture { anchors.centerIn: parent; width: 110; resource: "Icons/question"; visible: !root.isFound }
        }

        Label { id: name; objectName: "itemDetailName"; width: dialog.contentWidth; display: true; size: 36 }
        Stars { id: stars; size: 56 }

        Button {
            id: ok

            objectName: "btnOk"

            Cue {}
            TextLocalize { key: "EconomyOk" }
        }
    }
}

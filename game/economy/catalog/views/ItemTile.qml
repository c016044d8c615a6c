import QtQuick
import Lockerfray.Core
import Lockerfray.Economy
import Lockerfray.Engine

// An item's cell: in full when it has been found, faint while it is to be found, and locked when it is out of reach.
TapArea {
    id: root

    readonly property bool isFound: animator.current === "Unlocked"

    width: 114
    height: 160

    CategoryItemButton {
        itemAsset: picture
        itemName: name
        availableAtCityText: city
        itemButton: root
        animator: animator
        starsAnimator: stars.animator
    }

    Animator {
        id: animator

        AnimatorState { name: "Unavailable"; trigger: "Unavailable" }
        AnimatorState { name: "Available"; trigger: "Available" }
        AnimatorState { name: "Unlocked"; trigger: "Unlocked" }
    }

    Cue {}

    Panel {
        anchors.fill: parent
        radius: 14
        lip: 4
        color: root.isFound ? Theme.white : root.interactable ? Theme.sand : Theme.grey
    }

    Picture {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 84
        opacity: root.isFound ? 1 : 0.2
    }

    Picture {
        anchors.centerIn: picture
        width: 46
        resource: root.interactable ? "Icons/question" : "Icons/lock"
        opacity: root.isFound ? 0 : 1
    }

    Label {
        id: name

        objectName: "itemName"
        x: 6
        y: 92
        width: root.width - 12
        height: 36
        wrap: true
        display: true
        size: 17
        opacity: root.isFound ? 1 : 0
    }

    Stars { id: stars; anchors.horizontalCenter: parent.horizontalCenter; y: 127; opacity: root.isFound ? 1 : 0 }

    Label {
        id: city

        objectName: "availableAtCityText"
        x: 6
        y: 96
        width: root.width - 12
        height: 52
        wrap: true
        size: 15
        opacity: root.isFound ? 0 : 1
    }
}

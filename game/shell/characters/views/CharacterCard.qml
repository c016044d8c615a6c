import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell

// A character's portrait and name. All of it is the select button; the toggle only raises the chosen card.
ToggleBase {
    id: root

    required property string characterId

    width: 126
    height: 208

    CharacterSelectionIndicator { characterId: root.characterId; indicator: tick }

    CharacterSelectPanel {
        characterId: root.characterId
        selectButton: select
        selectedLabel: selected
        nameText: name
        portrait: photo.picture
    }

    TapArea {
        id: select

        objectName: root.characterId + "SelectButton"
        y: root.isOn ? -10 : 0
        width: root.width
        height: root.height

        Behavior on y {
            NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack }
        }

        Cue {}
        Panel { anchors.fill: parent; color: root.isOn ? Theme.yellow : Theme.cream }
        FramedPhoto { id: photo; x: 9; y: 9; width: 108 }
        Label { id: name; x: 8; y: 119; width: 110; display: true; size: 25 }

        Panel {
            id: action

            x: 9
            y: 152
            width: 108
            height: 42
            radius: 13
            lip: 4
            color: Theme.green
            opacity: select.interactable ? 1 : 0

            Heading { x: 8; y: 6; width: 92; size: 20; TextLocalize { key: "CharactersSelect" } }
        }

        Label {
            id: selected

            objectName: root.characterId + "SelectedLabel"
            anchors.fill: action
            size: 19

            TextLocalize { key: "CharactersSelected" }
        }

        Badge {
            id: tick

            x: parent.width - width + 4
            y: -8
            width: 40
            color: Theme.green
            text: ""

            Picture { anchors.centerIn: parent; width: 26; resource: "Icons/check" }
        }
    }
}

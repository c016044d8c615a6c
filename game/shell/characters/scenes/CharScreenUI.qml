import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Shell

Scene {
    z: Layer.screen

    CharacterSelectScreen {}

    SubScreen {
        id: screen

        tint: Theme.teal
        titleKey: "CharactersTitle"
        focusY: character.y + character.height / 2
    }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: character.y + character.height - 36
        width: 300
        height: 62
        radius: 31
        lip: 14
        color: Theme.yellow
    }

    StandingCharacter {
        id: character

        anchors.horizontalCenter: parent.horizontalCenter
        y: cards.y - height - 50
        height: Math.min(cards.y - 50 - screen.contentTop, 600)

        Twinkle { x: -50; y: 60 }
        Twinkle { x: parent.width + 10; y: 150; delay: 700 }
        Twinkle { x: -20; y: 250; delay: 1400 }
    }

    Row {
        id: cards

        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.contentBottom - height
        spacing: 6

        CharacterCard { characterId: "char1" }
        CharacterCard { characterId: "char2" }
        CharacterCard { characterId: "char3" }
        CharacterCard { characterId: "char4" }
    }
}

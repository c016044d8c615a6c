import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Shell

// The lobby's top bar: who the player is and what they have.
Item {
    id: root

    readonly property ButtonBase editPlayerName: player

    signal settingsTapped

    width: parent.width
    height: Theme.topBarHeight

    HudController {
        currencyTxt: money.counter
        trophiesTxt: trophies.counter
        editPlayerName: player
    }

    Panel {
        anchors.fill: parent
        anchors.margins: -Theme.outline
        anchors.bottomMargin: 0
        radius: 0
        color: Theme.wood

        Blocker {}
    }

    // The bar's own row, below whatever notch the screen has.
    Item {
        y: Theme.safeTop
        width: parent.width
        height: parent.height - y

        TapArea {
            id: player

            objectName: "editPlayerName"
            x: 8
            y: 9
            width: trophies.x - x - 6
            height: 66

            Cue {}
            PlayerPanel { playerPhoto: photo.picture }

            Panel {
                x: 40
                y: 11
                width: parent.width - x
                height: 46
                radius: 14
                lip: 3

                NameLabel { objectName: "playerName"; x: 30; y: 7; width: parent.width - x - 9; size: 21 }
            }

            FramedPhoto { id: photo; width: 66 }
            Picture { x: 42; y: 44; width: 28; resource: "Icons/edit" }
        }

        HudCounter {
            id: trophies

            anchors.right: money.left
            anchors.rightMargin: 6
            width: 112
            name: "trophiesTxt"
            icon: "Icons/trophy"
        }

        HudCounter {
            id: money

            anchors.right: settings.left
            anchors.rightMargin: 8
            width: 146
            name: "currencyTxt"
            icon: "Icons/cash"
            format: "${VALUE}"
            textColor: Theme.yellow
        }

        IconButton {
            id: settings

            objectName: "settingsButton"
            x: parent.width - width - 8
            y: 16
            width: 54
            iconSize: 34
            icon: "Icons/settings"
            onClicked: root.settingsTapped()

            Cue {}
        }
    }
}

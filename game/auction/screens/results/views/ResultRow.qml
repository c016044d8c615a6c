import QtQuick
import Lockerfray.Engine
import Lockerfray.Auction

// One line of the results; it slides in as `shown` goes from 0 to 1.
Item {
    id: root

    property real shown: 1
    readonly property ResultsPlayerDataUI panel: behaviour
    readonly property color medal: [Theme.yellow, "#cfd8dc", "#e0955a"][parseInt(position.text.slice(1)) - 1] ?? Theme.sand

    implicitWidth: 500
    implicitHeight: 132
    opacity: position.text === "" ? 0 : shown
    transform: Translate { x: 300 * Math.pow(1 - root.shown, 2) }

    ResultsPlayerDataUI {
        id: behaviour

        playerName: name
        playerPosition: position
        playerProfit: profit
        playerTrophyCurrency: trophies
        playerPhoto: photo.picture
        characterImage: character
        currentPlayerGlow: glow
        playerPositionStringFormat: "#{VALUE}"
        gainCurrencyColor: Theme.shade(Theme.green)
        lossCurrencyColor: Theme.red
    }

    Rectangle {
        id: glow

        objectName: "currentPlayerGlow"
        anchors.fill: parent
        anchors.margins: -7
        radius: Theme.radius + 7
        color: Theme.yellow
        visible: false

        SequentialAnimation on opacity {
            loops: Animation.Infinite

            NumberAnimation { to: 0.55; duration: 600 }
            NumberAnimation { to: 1; duration: 600 }
        }
    }

    Panel {
        anchors.fill: parent
        color: glow.visible ? Theme.white : Theme.cream
    }

    Panel {
        x: 12
        y: 32
        width: 64
        height: 64
        radius: 32
        lip: 4
        color: root.medal

        Heading {
            id: position

            objectName: "playerPosition"
            anchors.fill: parent
            anchors.margins: 6
            size: 28
        }
    }

    // Only the head and shoulders show.
    Item {
        x: 74
        y: -8
        width: 130
        height: root.height - y - 9
        clip: true

        Picture { id: character; width: 130; height: 225 }
    }

    PhotoFrame { id: photo; x: 206; y: 16; width: 42 }

    NameLabel {
        id: name

        objectName: "playerName"
        anchors.verticalCenter: photo.verticalCenter
        x: 256
        width: 228
        align: Text.AlignLeft
        display: true
        size: 27
    }

    Well {
        x: 206
        y: 66
        width: 166
        height: 46

        Label {
            id: profit

            objectName: "playerProfit"
            anchors.fill: parent
            anchors.margins: 6
            display: true
            size: Theme.headingText
        }
    }

    Well {
        x: 380
        y: 66
        width: 106
        height: 46

        Picture { x: 5; y: 6; width: 34; resource: "Icons/trophy" }

        Label {
            id: trophies

            objectName: "playerTrophyCurrency"
            anchors.fill: parent
            anchors.margins: 6
            anchors.leftMargin: 40
            display: true
            size: 28
        }
    }
}

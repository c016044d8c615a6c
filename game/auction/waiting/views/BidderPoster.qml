import QtQuick
import Lockerfray.Engine
import Lockerfray.Auction

// A bidder's card on the splash, with their character standing out of it. It pops in after a delay.
Item {
    id: root

    readonly property PlayerUIController controller: panel
    property color color: Theme.red
    property int delay: 0

    width: 160
    height: 290
    scale: 0

    PlayerUIController {
        id: panel

        animator: lead
        playerNameText: name
        trophies: trophyCount
        playerPhoto: photo.picture
        fullCharacterPhoto: character
    }

    // The splash does not show who leads.
    Animator {
        id: lead

        AnimatorState { name: "Still"; trigger: "IsNotWinning" }
        AnimatorState { name: "Leading"; trigger: "IsWinning" }
    }

    SequentialAnimation {
        running: true

        PauseAnimation { duration: root.delay }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 380; easing.type: Easing.OutBack }
    }

    Panel { anchors.fill: parent; anchors.topMargin: 50; color: root.color }

    Picture {
        id: character

        objectName: "fullCharacterPhoto"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: plate.top
        anchors.bottomMargin: -22
        width: height * 300 / 520
        height: root.height - 50
    }

    Panel {
        id: plate

        anchors.bottom: parent.bottom
        width: root.width
        height: 84

        NameLabel { id: name; objectName: "playerNameText"; x: 10; y: 9; width: parent.width - 20; display: true; size: 24; text: "…" }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 39
            spacing: 6

            PhotoFrame { id: photo; width: 32 }
            Item { width: 6; height: 1 }
            Picture { width: 30; resource: "Icons/trophy" }
            Label { id: trophyCount; objectName: "trophies"; height: 30; display: true }
        }
    }
}

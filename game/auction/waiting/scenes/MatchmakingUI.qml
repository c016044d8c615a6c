import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Auction

Scene {
    id: root

    z: Layer.cover

    MatchMakingPopup { players: [own.controller, first.controller, second.controller, third.controller] }
    Animator {
        AnimatorState {
            name: "Entrance"

            Cue { argument: "sfx_gameplay_swip" }
            Cue { argument: "sfx_gavel"; at: 1.25 }
            SequentialAnimation {
                PauseAnimation { duration: 1000 }
                PropertyAction { target: versus; property: "opacity"; value: 1 }
                NumberAnimation { target: versus; property: "scale"; to: 1; duration: 260; easing.type: Easing.InCubic }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.orange

        Blocker {}
    }

    // The bidders and the titles, laid out for a screen 960 high. They keep to the part that no notch or home bar
    // covers, and shrink a little where that is shorter.
    Item {
        id: stage

        readonly property real room: root.height - Theme.safeTop - Theme.safeBottom

        width: root.width
        height: 960
        y: Theme.safeTop + (room - height) / 2
        // What it shows spans 900 of its units; it keeps a little off the edges.
        scale: Math.min(1, (room - 16) / 900)

        // The player's half, cut on a slant
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.height / 2 + 10
            width: root.width + 300
            height: root.height
            rotation: -6
            transformOrigin: Item.Top
            color: Theme.blue
            border.color: Theme.cream
            border.width: 8
            antialiasing: true
        }

        Picture {
            anchors.centerIn: versus
            width: 1000
            resource: "Art/rays"
            opacity: 0.35

            NumberAnimation on rotation { from: 0; to: 360; duration: 30000; loops: Animation.Infinite }
        }

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.height / 2 - 435
            tint: Theme.purple

            TextLocalize { key: "MatchmakingTitle" }
        }

        // Under the bidders, so that it lands behind their cards and never hides who they are.
        Heading {
            id: versus

            anchors.centerIn: parent
            anchors.verticalCenterOffset: 10
            size: 104
            color: Theme.yellow
            rotation: -6
            scale: 3
            opacity: 0

            TextLocalize { key: "MatchmakingVersus" }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.height / 2 - 345
            spacing: 12

            BidderPoster { id: first; delay: 300 }
            BidderPoster { id: second; delay: 500 }
            BidderPoster { id: third; delay: 700 }
        }

        BidderPoster {
            id: own

            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.height / 2 + 70
            width: 220
            height: 320
            color: Theme.green
        }

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.height / 2 + 412

            TextLocalize { key: "MatchmakingGoal" }
        }
    }
}

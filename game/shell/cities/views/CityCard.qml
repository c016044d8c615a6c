import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell

// A city, open or locked, or the promise of more.
Panel {
    id: root

    readonly property bool isComing: animator.current === "Coming"
    // 1 while the city is locked; the reveal takes it to 0.
    property real locked: 0

    width: 400
    height: 606
    radius: 28

    CityPanelUI {
        id: city

        animator: animator
        cityNameTexts: [name]
        cityPicture: view.picture
        minimumMoneyText: money.label
        trophyWinText: win.label
        trophyLossText: loss.label
        trophiesToUnlockText: required
        currentTrophiesText: collected
        trophiesSlider: bar
        playButton: play
        adRewardedPanel: video
        adRewardedButton: video
        notEnoughMoneyWarning: warning
    }

    Animator {
        id: animator

        AnimatorState { name: "Open" }
        AnimatorState { name: "Coming"; trigger: "Coming" }
        AnimatorState {
            name: "Locked"
            trigger: "Locked"

            PropertyAction { target: root; property: "locked"; value: 1 }
        }
        AnimatorState {
            name: "LockedOpen"
            trigger: "Opening"
            from: ["Locked"]
            next: "Open"

            SequentialAnimation {
                PauseAnimation { duration: 500 }
                NumberAnimation { target: padlock; property: "rotation"; to: -14; duration: 100 }
                NumberAnimation { target: padlock; property: "rotation"; to: 14; duration: 140 }
                NumberAnimation { target: padlock; property: "rotation"; to: -14; duration: 140 }
                NumberAnimation { target: padlock; property: "rotation"; to: 0; duration: 120 }
                PropertyAction { target: padlock; property: "resource"; value: "Icons/padlock_open" }

                NumberAnimation {
                    target: padlock
                    property: "scale"
                    to: 1.4
                    duration: 400
                    easing.type: Easing.OutBack
                }

                NumberAnimation { target: root; property: "locked"; to: 0; duration: 400 }
                NumberAnimation { target: news; property: "scale"; to: 1; duration: 350; easing.type: Easing.OutBack }
            }
            Cue { at: 0.9; argument: "sfx_padlock" }
            Cue { at: 1.4; argument: "sfx_win" }
        }
    }

    Group {
        visible: !root.isComing

        FramedPhoto {
            id: view

            x: 14
            y: 14
            width: root.width - 2 * x
            height: 244
            resource: ""
        }

        Rectangle {
            anchors.fill: view
            radius: 15
            color: Theme.scrim
            opacity: root.locked

            Picture {
                id: padlock

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -12
                width: 116
                resource: "Icons/lock"
            }
        }

        Ribbon {
            id: name

            objectName: "cityName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 230
            width: Math.min(Math.max(implicitWidth, 180), 280)
            height: 50
            tint: root.locked > 0.5 ? Theme.grey : Theme.red
        }

        Ribbon {
            id: news

            x: 36
            y: 24
            width: implicitWidth
            height: 30
            size: 24
            rotation: -10
            scale: 0
            tint: Theme.green

            TextLocalize { key: "CityNew" }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 308
            spacing: 7

            CityStat {
                id: money

                name: "minimumMoneyText"
                width: 140
                captionKey: "CityMinimum"
                icon: "Icons/cash"
                textColor: Theme.yellow
            }

            CityStat {
                id: win

                name: "trophyWinText"
                width: 106
                captionKey: "CityWin"
                icon: "Icons/trophy"
                textColor: Theme.green
            }

            CityStat {
                id: loss

                name: "trophyLossText"
                width: 106
                captionKey: "CityLoss"
                icon: "Icons/trophy"
                textColor: Theme.red
            }
        }

        Group {
            visible: root.locked < 1
            opacity: 1 - root.locked

            Slider {
                id: bar

                x: 44
                y: 416
                width: root.width - x - 22
                height: 36

                Picture { x: -26; y: -8; width: 52; resource: "Icons/trophy" }
                Heading { id: collected; objectName: "currentTrophiesText"; anchors.fill: parent; size: 23 }
            }

            Label {
                id: warning

                objectName: "notEnoughMoneyWarning"
                x: 20
                y: 463
                width: root.width - 2 * x
                size: 19
                color: Theme.red
                opacity: play.interactable ? 0 : 1

                TextLocalize { key: "CityNotEnoughMoney" }
            }

            Button {
                id: play

                objectName: "cityPlayButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: interactable ? 482 : 496
                width: 310
                height: 88
                size: 42
                icon: "Icons/gavel"

                TextLocalize { key: "LobbyPlay" }
            }

            Button {
                id: video

                objectName: "adRewardedButton"
                anchors.fill: play
                visible: false
                color: Theme.purple
                icon: "Icons/video"

                TextLocalize { key: "CityWatchVideo" }
                Cue {}
            }
        }

        Well {
            x: 17
            y: 410
            width: root.width - 2 * x
            height: 170
            opacity: root.locked
            visible: opacity > 0

            Label { x: 12; y: 26; width: parent.width - 2 * x; size: 24; TextLocalize { key: "CityUnlocksAt" } }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 74
                spacing: 10

                Picture { width: 66; resource: "Icons/trophy" }
                Heading { id: required; objectName: "trophiesToUnlockText"; size: 54; text: "{VALUE}" }
            }
        }
    }

    Well {
        objectName: "comingSoon"
        anchors.fill: parent
        anchors.margins: 16
        anchors.bottomMargin: 22
        visible: root.isComing

        Rays { anchors.centerIn: map; width: 340 }

        Picture {
            id: map

            anchors.horizontalCenter: parent.horizontalCenter
            y: 100
            width: 170
            resource: "Icons/map"
        }

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 340
            width: 250
            tint: Theme.teal

            TextLocalize { key: "CityComing" }
        }

        Label { x: 24; y: 432; width: parent.width - 2 * x; wrap: true; TextLocalize { key: "CityComingHint" } }
    }
}

import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell

// The player's city and the way to the next; a tap tells what is missing.
TapArea {
    id: root

    objectName: "trophyRoad"
    width: 508
    height: 122

    CityUnlockTooltip { yourButton: hint }

    LobbyProgressionUI {
        id: progression

        cityNameTxt: name
        cityPicture: view.picture
        trophiesSlider: bar
        gainTxt: missing
        unlockCityTxt: goal
        gain: "RoadGain"
        city: "RoadCity"
        currentMilestoneLabel: current.label
        nextMilestoneLabel: next.label
        trophiesToHud: prize

        onRankUpEvent: {
            fanfare.invoke();
            celebrate.restart();
        }
    }

    Item { Cue { id: fanfare; argument: "sfx_rank_up" } }

    Panel { anchors.fill: parent; radius: 24 }
    FramedPhoto { id: view; x: 11; y: 11; width: 140; height: 94; resource: "" }

    Label {
        id: name

        objectName: "cityNameTxt"
        x: 164
        y: 12
        width: root.width - x - 56
        display: true
        size: 32
        align: Text.AlignLeft
    }

    Picture { x: root.width - 48; y: 14; width: 32; visible: !progression.isAtTop; resource: "Icons/info" }

    Slider {
        id: bar

        objectName: "trophiesSlider"
        x: 190
        y: 66
        width: root.width - x - 44
    }

    RankMedal { id: current; objectName: "currentMilestoneLabel"; x: 160; y: 58; color: Theme.orange }
    RankMedal { id: next; x: root.width - 58; y: 58; visible: !progression.isAtTop; color: Theme.blue }
    Picture { x: root.width - 66; y: 50; width: 56; visible: progression.isAtTop; resource: "Icons/crown" }

    Bubble {
        id: hint

        objectName: "cityHint"
        x: 60
        y: root.height + 14
        width: 350
        height: 78
        tailX: 270
        pointsUp: true
        visible: false

        Label { id: missing; objectName: "gainTxt"; x: 14; y: 10; width: parent.width - 2 * x }
        Label { id: goal; objectName: "unlockCityTxt"; x: 14; y: 38; width: parent.width - 2 * x }
    }

    Panel {
        id: prize

        objectName: "trophiesToHud"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 210
        height: 104
        radius: 34
        visible: false

        Picture { x: 18; y: 12; width: 74; resource: "Icons/trophy" }

        Heading {
            x: 96
            y: 12
            width: 96
            size: 58
            color: text.startsWith("-") ? Theme.red : Theme.yellow
        }

        SequentialAnimation {
            running: prize.visible

            PropertyAction { target: prize; property: "y"; value: 290 }

            NumberAnimation {
                target: prize
                property: "scale"
                from: 0
                to: 1
                duration: 400
                easing.type: Easing.OutBack
            }

            PauseAnimation { duration: 650 }
            ParallelAnimation {
                NumberAnimation { target: prize; property: "y"; to: 28; duration: 450; easing.type: Easing.InBack }
                NumberAnimation { target: prize; property: "scale"; to: 0; duration: 450; easing.type: Easing.InQuint }
            }
        }
    }

    Item {
        id: rankUp

        objectName: "rankUp"
        x: root.width / 2
        y: 330
        scale: 0
        visible: scale > 0

        Rays { anchors.centerIn: parent; opacity: 1 }

        Ribbon {
            anchors.centerIn: parent
            height: 70
            size: 50
            rotation: -4
            color: Theme.yellow
            tint: Theme.purple

            TextLocalize { key: "RoadRankUp" }
        }
    }

    SequentialAnimation {
        id: celebrate

        NumberAnimation { target: rankUp; property: "scale"; to: 1; duration: 350; easing.type: Easing.OutBack }
        PauseAnimation { duration: 1300 }
        NumberAnimation { target: rankUp; property: "scale"; to: 0; duration: Theme.normal }
    }
}

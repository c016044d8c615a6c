import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Auction

Scene {
    id: root

    // From 0, off the screen, to 1.
    property real shown: 0
    property color mood: Theme.white
    readonly property real armRaised: -10
    readonly property real armStruck: 55

    component Swing: NumberAnimation {
        property: "angle"
        duration: 140
    }

    component Mood: PropertyAction {
        property: "mood"
    }

    z: Layer.screen

    AuctioneerController { valueTxt: speech }

    // Triggers come in pairs, and are taken in the order of these states.
    Animator {
        AnimatorState { name: "Offstage" }
        AnimatorState {
            name: "Enter"
            trigger: "AuctioneerEnter"
            next: "Idle"

            NumberAnimation { target: root; property: "shown"; to: 1; duration: 450; easing.type: Easing.OutBack }
        }
        AnimatorState {
            name: "Idle"
            trigger: "AuctioneerIdle"

            Swing { target: arm; to: 15; duration: 300 }
        }
        AnimatorState {
            name: "Calm"
            trigger: "InputExit"
            from: ["Idle", "Calm", "Calling", "Alert", "Once", "Twice"]

            Mood { target: root; value: Theme.white }
        }
        AnimatorState {
            name: "Calling"
            trigger: "AuctioneerInput"

            SequentialAnimation {
                Swing { target: arm; to: 35 }
                Swing { target: arm; to: 15; duration: 400; easing.type: Easing.OutBack }
            }
        }
        AnimatorState {
            name: "Alert"
            trigger: "InputEnter"

            Mood { target: root; value: Theme.yellow }
        }
        AnimatorState {
            name: "Once"
            trigger: "CountdownOne"

            Swing { target: arm; to: 0; duration: 400 }
        }
        AnimatorState {
            name: "Twice"
            trigger: "CountdownTwo"

            Mood { target: root; value: Theme.orange }
            SequentialAnimation {
                loops: Animation.Infinite

                Swing { target: arm; to: root.armRaised; duration: 90 }
                Swing { target: arm; to: root.armRaised + 7; duration: 90 }
            }
        }
        AnimatorState {
            name: "Sold"
            trigger: "ShowWinner"

            Cue { at: 0.2; argument: "sfx_gavel" }
            SequentialAnimation {
                Mood { target: root; value: Theme.yellow }
                Swing { target: arm; to: root.armRaised; duration: 110 }
                Swing { target: arm; to: root.armStruck; duration: 90 }
                PropertyAction { target: sparks; property: "running"; value: true }
                PauseAnimation { duration: 1450 }
                NumberAnimation { target: root; property: "shown"; to: 0; duration: 300; easing.type: Easing.InBack }
            }
        }
    }

    Panel {
        id: bubble

        x: 168
        y: 12 + Theme.safeTop - (120 + Theme.safeTop) * (1 - root.shown)
        width: root.width - x - 14
        height: 86
        color: root.mood
        lip: 4

        Rectangle {
            z: -1
            x: -9
            y: 40
            width: 24
            height: 24
            rotation: 45
            color: Theme.ink
        }

        Label {
            id: speech

            objectName: "valueTxt"
            anchors.fill: parent
            anchors.margins: 12
            anchors.bottomMargin: 14
            wrap: true
            display: true
            size: 26
            onTextChanged: {
                pop.restart();
                talk.restart();
            }
        }

        Pop { id: pop; item: bubble; peak: 1.05 }
    }

    // He stands behind a lectern that hangs from the screen's edge.
    Item {
        x: -200 * (1 - root.shown)
        y: Theme.safeTop
        width: 200
        height: 150
        clip: true

        Item {
            id: figure

            x: -6
            y: 2
            width: 180
            height: 234

            Picture {
                anchors.fill: parent
                resource: "Characters/auctioneer_arm"
                transform: Rotation {
                    id: arm

                    origin.x: figure.width * 0.56
                    origin.y: figure.height * 0.51
                    angle: 15
                }
            }

            Picture { anchors.fill: parent; resource: "Characters/auctioneer_body" }

            Picture {
                id: mouth

                anchors.fill: parent
                resource: "Characters/auctioneer_mouth"
                opacity: 0
            }

            SequentialAnimation {
                id: talk

                loops: 5

                PropertyAction { target: mouth; property: "opacity"; value: 1 }
                PauseAnimation { duration: 110 }
                PropertyAction { target: mouth; property: "opacity"; value: 0 }
                PauseAnimation { duration: 80 }
            }
        }
    }

    Panel {
        x: -200 * (1 - root.shown) - 30
        y: 142 + Theme.safeTop
        width: 214
        height: 28
        radius: 10
        color: Theme.wood

        Burst { id: sparks; x: 190; count: 9; reach: 70; duration: 500 }
    }
}

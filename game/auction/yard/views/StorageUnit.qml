import QtQuick
import QtQuick3D
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Auction

// A lot's storage unit: it is unlocked for the bidding, shut when sold, and loses its roof for the winner.
Node {
    id: root

    required property int lotIndex
    // The sign in the player's language.
    required property string soldPicture
    // Shakes the padlock, if it still hangs there.
    property bool rattles: false
    readonly property string stage: animator.current

    StorageDisplay {
        unitaryRoom: floor
        propGroup: props
        angleRange: 0.15
        spacingInMetersX: 0.1
        spacingInMetersZ: 0.3
    }

    Animator {
        id: animator

        AnimatorState { name: "Closed" }
        AnimatorState {
            name: "Open"; trigger: "open"; from: ["Closed"]

            Cue { argument: "sfx_door_open"; at: 0.45 }
            SequentialAnimation {
                NumberAnimation { target: padlock; property: "unlatched"; to: 1; duration: 180 }
                ParallelAnimation {
                    NumberAnimation { target: padlock; property: "y"; to: 0.2; duration: 330; easing.type: Easing.InBack }
                    NumberAnimation { target: padlock; property: "z"; to: 0.7; duration: 330 }
                    NumberAnimation { target: padlock; property: "eulerRotation.z"; to: 70; duration: 330 }
                }
                PropertyAction { target: padlock; property: "visible"; value: false }
                NumberAnimation { target: shell; property: "doorLift"; to: 1; duration: 750; easing.type: Easing.InOutCubic }
            }
        }
        AnimatorState {
            name: "Sold"; trigger: "sold"

            SequentialAnimation {
                PauseAnimation { duration: 350 }
                NumberAnimation { target: shell; property: "doorLift"; to: 0; duration: 800; easing.type: Easing.OutBounce }
                NumberAnimation { target: sign; property: "shown"; to: 1; duration: 350; easing.type: Easing.OutBack }
            }
        }
        AnimatorState {
            name: "Won"; trigger: "reconnectWinner"

            PropertyAction { target: sign; property: "shown"; value: 1 }
        }
        AnimatorState {
            name: "Collect"; trigger: "collect"

            Cue { argument: "sfx_door_open" }
            SequentialAnimation {
                PropertyAction { target: padlock; property: "visible"; value: false }
                NumberAnimation { target: sign; property: "shown"; to: 0; duration: 120 }
                NumberAnimation { target: shell; property: "doorLift"; to: 1; duration: 380; easing.type: Easing.InQuad }
                NumberAnimation { target: shell; property: "roofLift"; to: 1; duration: 450; easing.type: Easing.InBack }
            }
        }
    }

    UnitShell { id: shell; place: root.lotIndex }

    Node { id: floor; z: -2.75; scale: Qt.vector3d(4.7, 1, 5.2) }
    // Props behind a shut door stay active, but are not drawn.
    Node { id: props; scale: Qt.vector3d(1.2, 1.2, 1.2); opacity: shell.doorLift > 0 ? 1 : 0 }

    Padlock {
        id: padlock

        position: Qt.vector3d(0, 0.8, 0.05)

        SequentialAnimation on swing {
            running: root.rattles && root.stage === "Closed"
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: 16; duration: 70 }
            NumberAnimation { to: -14; duration: 120 }
            NumberAnimation { to: 9; duration: 110 }
            NumberAnimation { to: 0; duration: 80 }
            PauseAnimation { duration: 520 }
        }
    }

    Sheet {
        id: sign

        property real shown: 0

        width: 3.6 * shown
        height: 1.4 * shown
        position: Qt.vector3d(0, 2.4, -0.05)
        eulerRotation.z: 9
        visible: shown > 0
        picture: root.soldPicture
    }
}

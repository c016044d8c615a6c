import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Auction

// The yard's car park, which fills with the bidders' trucks until the auction starts.
Group {
    id: root

    readonly property var values: animator.values
    readonly property int rivals: values.Trucks ?? 0
    readonly property bool started: values.Started ?? false

    WaitingForOtherPlayersUI {}
    WaitingPlayersController { myAnimator: animator; cancelButton: cancel }

    Animator {
        id: animator

        AnimatorState { name: "Waiting" }
        AnimatorState { name: "Arriving"; when: root.started; from: ["Waiting"]; length: 1.3; next: "Ready" }
        AnimatorState {
            name: "Ready"
            length: 1

            PropertyAction { target: waitingTitle; property: "visible"; value: false }
            NumberAnimation { target: readyTitle; property: "scale"; to: 1; duration: 350; easing.type: Easing.OutBack }
        }
    }

    // Raised, so that the trucks have the open ground to themselves.
    Backdrop { anchors.topMargin: -0.28 * root.height }

    Ribbon {
        id: waitingTitle

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height / 2 - 400

        TextLocalize { key: "WaitingTitle" }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 105 }
    }

    Ribbon {
        id: readyTitle

        anchors.centerIn: waitingTitle
        tint: Theme.green
        scale: 0

        TextLocalize { key: "WaitingReady" }
    }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height / 2 + 62
        columns: 2
        spacing: 20

        ArrivingTruck { number: 2; arrived: root.rivals >= 1 }
        ArrivingTruck { number: 3; arrived: root.rivals >= 2; fromRight: true; delay: 250 }
        ArrivingTruck {
            id: ownTruck

            number: 1
            arrived: true

            Panel {
                x: 20
                y: 10
                width: 86
                height: 42
                color: Theme.yellow
                lip: 4
                scale: ownTruck.progress

                Label {
                    anchors.fill: parent
                    anchors.bottomMargin: 4
                    display: true

                    TextLocalize { key: "WaitingYou" }
                }
            }
        }
        ArrivingTruck { number: 4; arrived: root.rivals >= 3; fromRight: true; delay: 500 }
    }

    Button {
        id: cancel

        objectName: "cancelButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        height: 66
        color: Theme.red
        visible: !root.started

        TextLocalize { key: "WaitingCancel" }
    }
}

import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Auction

Scene {
    id: root

    // Each whole step brings in one line, from the last to the first, and then the button.
    property real reveal: 0

    function step(index: int): real {
        return Math.max(0, Math.min(1, reveal - index));
    }

    z: Layer.cover

    ResultsController {
        playerResultsPanels: [first.panel, second.panel, third.panel, fourth.panel]
        buttonOk: ok
        animator: animator
    }

    Animator {
        id: animator

        AnimatorState { name: "Hidden" }
        AnimatorState {
            name: "Show"
            trigger: "Show"

            Cue { at: 1; argument: "sfx_win" }
            NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: Theme.normal }
            NumberAnimation { target: root; property: "reveal"; to: 5; duration: 1400 }
        }
    }

    Backdrop {}
    Scrim { opacity: 0.75 }

    Rays { anchors.centerIn: title; opacity: 0.45 }

    Burst { anchors.centerIn: title; running: root.reveal >= 4; count: 22; size: 42; reach: 300; fall: 160; duration: 1500 }

    Ribbon {
        id: title

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: rows.top
        anchors.bottomMargin: 52
        height: 76
        size: 50

        TextLocalize { key: "ResultsTitle" }
    }

    Column {
        id: rows

        anchors.centerIn: parent
        spacing: 20

        ResultRow { id: first; shown: root.step(3) }
        ResultRow { id: second; shown: root.step(2) }
        ResultRow { id: third; shown: root.step(1) }
        ResultRow { id: fourth; shown: root.step(0) }
    }

    Button {
        id: ok

        objectName: "resultsOkButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: rows.bottom
        anchors.topMargin: 36
        width: 280
        height: 88
        size: 38
        scale: root.step(4)

        Cue {}
        TextLocalize { key: "ResultsOkText" }
    }

    Label {
        objectName: "roomIdText"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 + Theme.safeBottom
        x: Theme.margin
        width: parent.width - 2 * x
        size: 14
        color: Theme.sand
        opacity: 0.7

        RoomIdText {}
    }
}

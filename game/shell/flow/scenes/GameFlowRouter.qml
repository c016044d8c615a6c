import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell

Scene {
    GameFlowController {
        id: flow

        loadingIndicator: loading
        failurePanel: failure
    }

    Backdrop {}

    Logo {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -190
    }

    Panel {
        id: loading

        objectName: "loadingIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
        width: 380
        height: 124

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 68
            width: parent.width - 2 * Theme.margin
            size: 26

            TextLocalize { key: "Start.Loading" }
        }
    }

    Notice {
        id: failure

        objectName: "failurePanel"
        visible: false
        icon: "Icons/warning"
        tint: Theme.red
        titleKey: "Start.Failure.Title"
        messageKey: "Start.Failure.Message"

        Button {
            objectName: "retryButton"
            width: 300

            TextLocalize { key: "Start.Retry" }
            Call { target: flow; method: "Retry" }
        }
    }
}

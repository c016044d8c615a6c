import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell

Scene {
    z: Layer.alert

    PopUpUI {
        errorAnimator: error
        updateAnimator: requiredUpdate
        serverMaintenanceAnimator: maintenance
    }
    RequiredUpdatePopup { updateButton: storeButton }
    ServerMaintenancePopup { updateButton: retryButton }

    NoticeAnimator { id: error }
    NoticeAnimator { id: requiredUpdate }
    NoticeAnimator { id: maintenance }

    Notice {
        objectName: "disconnectPopup"
        visible: error.shown
        icon: "Icons/offline"
        tint: Theme.red
        titleKey: "Start.Disconnected.Title"
        messageKey: "Start.Disconnected.Message"

        Item {
            width: dots.width
            height: 50

            Item {
                y: 20

                Spinner { id: dots }
            }
        }
    }

    Notice {
        objectName: "updatePopup"
        visible: requiredUpdate.shown
        icon: "Icons/download"
        tint: Theme.blue
        titleKey: "Start.Update.Title"
        messageKey: "Start.Update.Message"

        Button {
            id: storeButton

            objectName: "updateButton"
            width: 300

            TextLocalize { key: "Start.Update.Button" }
        }
    }

    Notice {
        objectName: "maintenancePopup"
        visible: maintenance.shown
        icon: "Icons/wrench"
        titleKey: "Start.Maintenance.Title"
        messageKey: "Start.Maintenance.Message"

        Button {
            id: retryButton

            objectName: "retryButton"
            width: 300

            TextLocalize { key: "Start.Retry" }
        }
    }
}

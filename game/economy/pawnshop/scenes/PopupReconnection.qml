import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules

Scene {
    z: Layer.alert

    Scrim {}

    Dialog {
        id: dialog

        width: 380

        Picture { width: 110; resource: "Icons/offline" }

        Label {
            width: dialog.contentWidth
            display: true
            size: Theme.headingText

            TextLocalize { key: "PawnShopReconnecting" }
        }

        Spinner {}
    }
}

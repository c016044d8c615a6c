import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell

Scene {
    z: Layer.alert

    AuctionLostPopup { id: popup }

    Notice {
        objectName: "auctionLostPopup"
        icon: "Icons/offline"
        tint: Theme.red
        titleKey: "Start.AuctionLost.Title"
        messageKey: "Start.AuctionLost.Message"

        Button {
            objectName: "auctionLostButton"
            width: 300

            TextLocalize { key: "Start.AuctionLost.Button" }
            Call { target: popup; method: "Close" }
        }
    }
}

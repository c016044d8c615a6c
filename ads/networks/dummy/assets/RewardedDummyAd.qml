import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.AdNetworks

Group {
    z: Layer.alert + 1

    RewardedDummyAd {
        id: ad

        popup: content
        timeRemaining: countdown
        progressBar: bar
    }

    Group {
        id: content

        objectName: "popup"
        visible: false

        Scrim {}

        Dialog {
            id: dialog

            Ribbon {
                TextLocalize { key: "dummy_ad_title" }
            }

            Picture {
                width: 130
                resource: "Icons/video"
            }

            Heading {
                id: countdown

                objectName: "timeRemaining"
                width: dialog.contentWidth
                size: 84
                color: Theme.yellow
            }

            Well {
                width: bar.width + 10
                height: bar.height + 10
                radius: height / 2

                Picture {
                    id: bar

                    objectName: "progressBar"
                    anchors.centerIn: parent
                    width: 380
                    height: 26
                    resource: "DummyAdBar"
                }
            }

            Label {
                width: dialog.contentWidth
                wrap: true

                TextLocalize { key: "dummy_ad_hint" }
            }
        }

        CloseButton {
            objectName: "adCloseButton"
            anchors.horizontalCenter: dialog.right
            anchors.horizontalCenterOffset: -16
            anchors.verticalCenter: dialog.top
            anchors.verticalCenterOffset: 12

            Call { target: ad; method: "CloseVideo" }
        }
    }
}

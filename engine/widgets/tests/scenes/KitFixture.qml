import QtQuick
import Lockerfray.Engine

// Every piece of the kit, for the tests and for a look at the theme.
Scene {
    Backdrop {}

    Dialog {
        id: dialog

        spacing: 14

        Ribbon { text: "Storage kit" }
        Label {
            objectName: "message"
            width: dialog.contentWidth
            wrap: true
            text: "Buy a lot for less than it holds, sell what you find, and bid again."
        }
        Row {
            spacing: Theme.gap

            Picture { resource: "Icons/cash" }
            MoneyLabel { anchors.verticalCenter: parent.verticalCenter; text: "$12,500" }
            Toggle { objectName: "music" }
            Spinner {}
        }
        Slider { objectName: "volume"; interactable: true; value: 0.3 }
        TextField { objectName: "name"; placeholder: "Your name"; characterLimit: 4 }
        ScrollList {
            objectName: "list"
            width: dialog.contentWidth
            height: 150
            columns: 3

            Repeater {
                model: 12

                TapArea {
                    required property int index

                    objectName: "cell" + index
                    width: 110
                    height: 90

                    Well { anchors.fill: parent }
                }
            }
        }
        Row {
            spacing: Theme.gap

            Button {
                objectName: "bid"
                text: "Bid now"
                icon: "Icons/gavel"

                Call { target: marker; method: "forceActiveFocus" }
            }
            IconButton { icon: "Icons/settings" }
            CloseButton {}
        }
        Button { interactable: false; text: "A caption that is far too long" }
    }

    Item { id: marker; objectName: "marker" }
    Scrim { objectName: "cover"; visible: false }
}

import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules

// A dialog that tells why the game cannot go on. What is declared inside it comes below the message.
Group {
    id: root

    default property alias footer: footerRow.data
    required property string icon
    required property string titleKey
    required property string messageKey
    property color tint: Theme.orange

    data: [
        Scrim {},
        Dialog {
            id: dialog

            NumberAnimation on scale {
                running: root.visible
                from: 0.6
                to: 1
                duration: Theme.normal
                easing.type: Easing.OutBack
            }

            Item {
                width: dialog.contentWidth
                height: 20

                Ribbon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -52
                    width: 330
                    tint: root.tint

                    TextLocalize { key: root.titleKey }
                }
            }

            Well {
                width: 176
                height: 176
                radius: 88
                color: Theme.sky

                Picture {
                    anchors.centerIn: parent
                    width: 124
                    resource: root.icon

                    SequentialAnimation on rotation {
                        running: root.visible
                        loops: Animation.Infinite

                        NumberAnimation { from: -6; to: 6; duration: 1100; easing.type: Easing.InOutSine }
                        NumberAnimation { from: 6; to: -6; duration: 1100; easing.type: Easing.InOutSine }
                    }
                }
            }

            Label {
                width: dialog.contentWidth
                size: 24
                wrap: true

                TextLocalize { key: root.messageKey }
            }

            Row { id: footerRow }
        }
    ]
}

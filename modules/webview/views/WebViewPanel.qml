import QtQuick
import Lockerfray.Engine
import Lockerfray.Modules

// The frame of a web page, over the whole screen. It only fades in, because the page's place is measured once.
Group {
    id: root

    // The key of the title's text.
    property string titleKey
    property color tint: Theme.orange
    readonly property WebViewWrapper wrapper: wrapper

    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: Theme.normal
    }

    WebViewWrapper {
        id: wrapper

        closeButton: close
        webViewBody: body
    }

    Scrim {}

    Panel {
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.topMargin: 70 + Theme.safeTop
        anchors.bottomMargin: 28 + Theme.safeBottom
        radius: 28

        Well {
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.topMargin: 50
            anchors.bottomMargin: Theme.gap + 6

            Spinner { anchors.centerIn: parent }

            Item {
                id: body

                objectName: "webViewBody"
                anchors.fill: parent
                anchors.margins: 6
            }
        }

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -30
            visible: root.titleKey !== ""
            tint: root.tint

            TextLocalize { key: root.titleKey }
        }

        CloseButton {
            id: close

            objectName: "closeButton"
            x: parent.width - width + 4
            y: -24
        }
    }
}

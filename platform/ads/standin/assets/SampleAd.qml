import QtQuick
import Lockerfray.Engine
import Lockerfray.Platform

Group {
    id: root

    property string network
    property string language
    property real seconds: 5
    property real remaining: seconds
    readonly property bool finished: remaining <= 0

    // An ad comes from outside the game, so it brings its own texts.
    readonly property var texts: language === "Portuguese" ? {
        label: "ANÚNCIO DE EXEMPLO",
        headline: "Seu anúncio aqui!",
        about: "Um substituto local para a rede %1. Nada está à venda.",
        link: "Saiba mais",
        waiting: "Assista até o fim: %1 s",
        finished: "Obrigado! Já pode fechar."
    } : {
        label: "SAMPLE AD",
        headline: "Your ad here!",
        about: "A local stand-in for the %1 network. Nothing is for sale.",
        link: "Learn more",
        waiting: "Watch to the end: %1 s",
        finished: "Thanks! You can close it now."
    }

    objectName: "sampleAd"
    z: Layer.alert + 1

    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: Theme.normal
    }

    SampleAdScreen {
        adCloseButton: closeButton
        adLinkButton: linkButton
    }

    Rectangle {
        anchors.fill: parent

        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(Theme.purple, 1.7) }
            GradientStop { position: 1; color: Theme.blue }
        }

        Blocker {}
    }

    Picture {
        anchors.centerIn: gift
        width: 620
        resource: "Art/rays"
        opacity: 0.55

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 24000
            loops: Animation.Infinite
        }
    }

    Picture {
        id: gift

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -140
        width: 220
        resource: "Icons/gift"

        SequentialAnimation on scale {
            loops: Animation.Infinite

            NumberAnimation { to: 1.1; duration: 600; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
        }
    }

    Column {
        anchors.top: gift.bottom
        anchors.topMargin: 50
        anchors.horizontalCenter: parent.horizontalCenter
        width: 460
        spacing: Theme.margin

        Heading {
            width: parent.width
            size: 54
            text: root.texts.headline
        }

        Label {
            width: parent.width
            wrap: true
            color: Theme.white
            text: root.texts.about.arg(root.network)
        }

        Button {
            id: linkButton

            objectName: "adLinkButton"
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.orange
            text: root.texts.link
        }
    }

    Panel {
        anchors.left: parent.left
        anchors.leftMargin: Theme.margin
        anchors.verticalCenter: closeButton.verticalCenter
        width: badge.width + 2 * Theme.gap
        height: 46
        radius: 12
        lip: 0
        color: Theme.yellow

        Label {
            id: badge

            objectName: "sampleAdLabel"
            anchors.centerIn: parent
            display: true
            text: root.texts.label
        }
    }

    CloseButton {
        id: closeButton

        objectName: "adCloseButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.margin
        anchors.topMargin: 2 * Theme.margin + Theme.safeTop
        color: root.finished ? Theme.green : Theme.red
    }

    Heading {
        objectName: "adCountdown"
        anchors.bottom: track.top
        anchors.bottomMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: track.width
        text: root.finished ? root.texts.finished : root.texts.waiting.arg(Math.ceil(root.remaining))
    }

    Rectangle {
        id: track

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60 + Theme.safeBottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 460
        height: 24
        radius: height / 2
        color: Theme.ink

        Rectangle {
            readonly property real watched: root.finished ? 1 : 1 - root.remaining / root.seconds

            x: Theme.outline
            y: Theme.outline
            width: Math.max(height, (track.width - 2 * x) * watched)
            height: track.height - 2 * y
            radius: height / 2
            color: root.finished ? Theme.green : Theme.yellow
        }
    }
}

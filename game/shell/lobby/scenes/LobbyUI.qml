import QtQuick
import Lockerfray.Economy
import Lockerfray.Engine
import Lockerfray.Modules
import Lockerfray.Shell
import Lockerfray.Tutorial

Scene {
    LobbyController {
        id: lobby

        playButton: play
        pawnShopButton: navigation.pawnShopButton
        chooseCharacterButton: navigation.chooseCharacterButton
        catalogButton: navigation.catalogButton
        shopButton: navigation.shopButton
        auctionButton: navigation.auctionButton
        editPlayerName: topBar.editPlayerName
        loadingGamePanel: joining
        onboardingController: tutorial.controller
        sceneFlowConfig: "SceneFlow/Lobby"

        onOpenLobby: yard.greet()
    }

    HubYard {
        id: yard

        groundY: chestBar.y - 6
    }

    Column {
        x: parent.width - width - 10
        y: progression.y + progression.height + 18
        spacing: 8

        SideButton {
            id: news

            objectName: "newsButton"
            icon: "Icons/news"
            captionKey: "NewsTitle"

            NewsButton { button: news; unreadNewsBadge: unread }
            Badge { id: unread; objectName: "unreadNewsBadge"; x: 48; y: -10 }
        }

        SideButton {
            objectName: "helpButton"
            icon: "Icons/question"
            color: Theme.purple
            captionKey: "LobbyHelp"

            Call { target: lobby; method: "ShowTutorial" }
        }

        SideButton {
            objectName: "surveyButton"
            icon: "Icons/survey"
            color: Theme.teal
            captionKey: "SurveyTitle"

            SurveyButtonUi {}
        }
    }

    TrophyRoad {
        id: progression

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBarHeight + 14
    }

    ChestBar {
        id: chestBar

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: play.top
        anchors.bottomMargin: 10
    }

    Button {
        id: play

        objectName: "playButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.bottomBarHeight + 22
        width: 340
        height: 98
        radius: 30
        size: 50
        icon: "Icons/gavel"

        TextLocalize { key: "LobbyPlay" }
        Twinkle { x: 14; y: -14 }
        Twinkle { x: parent.width - 44; y: 50; delay: 1100 }
    }

    Overlay {
        z: Layer.hud

        TopBar {
            id: topBar

            Call { id: openSettings; target: lobby; method: "OpenSettings" }
            onSettingsTapped: openSettings.invoke()
        }

        NavigationBar {
            id: navigation

            openScreen: lobby.openScreen
        }

        JoiningPanel {
            id: joining

            objectName: "loadingGamePanel"
            visible: false
        }
    }

    LobbyTutorial {
        id: tutorial

        playButton: play
        pawnShopButton: navigation.pawnShopButton
    }
}

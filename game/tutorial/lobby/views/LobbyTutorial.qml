import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Tutorial

// The lobby's part of the tutorial's three steps.
GuideOverlay {
    id: root

    required property ButtonBase playButton
    required property ButtonBase pawnShopButton
    readonly property LobbyOnboardingController controller: steps

    // The player's lot costs 340 and sells for 840, so the lesson ends on the 1500 that a new account really has.
    LobbyOnboardingController {
        id: steps

        firstTimeline: welcome
        secondTimeline: toPawnShop
        thirdTimeline: farewell
        offlineConfig: "Tutorial/Prices"
        firstAuctionCurrency: 1000
        pawnShopSoftCurrency: 660
    }

    // A wait for a click starts a little after its line, so that one long press does not pass two lines.
    Timeline {
        id: welcome

        GuideLine { start: 0.6; duration: 0.6; key: "TutorialWelcome"; asks: GuideLine.TapAnywhere; place: 0.62 }
        WaitForClickPlayableAsset { start: 1.1; analyticsAction: OnboardingAction.WelcomeGame1 }

        GuideLine { start: 1.25; duration: 0.6; key: "TutorialPremise"; asks: GuideLine.TapAnywhere; place: 0.62 }
        WaitForClickPlayableAsset { start: 1.75; analyticsAction: OnboardingAction.WelcomeGame2 }

        GuideLine { start: 1.9; key: "TutorialPlay"; target: "playButton"; asks: GuideLine.Tap; place: 0.62; aim: Qt.point(0.87, 0.72) }
        PlayPlayableAsset { start: 1.9; playButton: root.playButton }
    }

    Timeline {
        id: toPawnShop

        GuideLine { start: 0.6; key: "TutorialOpenShop"; target: "pawnShopButton"; asks: GuideLine.Tap; place: 0.72 }
        // Its length keeps the screen blocked until the lesson's own timeline runs.
        ClickPawnShopPlayableAsset { start: 0.6; duration: 0.5; pawnShopButton: root.pawnShopButton }
    }

    Timeline {
        id: farewell

        GuideLine { start: 0.4; duration: 0.6; key: "TutorialReady"; asks: GuideLine.TapAnywhere; place: 0.62 }
        WaitForClickPlayableAsset { start: 0.9; analyticsAction: OnboardingAction.ReadyToPlay }

        GuideLine { start: 1.05; key: "TutorialPlayOnline"; target: "playButton"; asks: GuideLine.Tap; place: 0.62; aim: Qt.point(0.87, 0.72) }
        GoToAuctionOnlinePlayableAsset { start: 1.05; playButton: root.playButton }

        GuideLine {
            start: 1.5
            duration: 4
            key: "TutorialCity"
            target: "cityPlayButton"
            asks: GuideLine.OneTap
            place: 0.24
            aim: Qt.point(0.87, 0.72)
            isAside: true
        }
    }
}

import QtQuick
import Lockerfray.Engine
import Lockerfray.Tutorial

// The pawn shop lesson: one quick sale, and then all the rest with a hurry.
Scene {
    OfflinePawnShopController {
        playableDirector: lesson

        // The first is the one that the guide points at, and sells in ten seconds.
        OfflineStock { itemId: "rubber_duck" }
        OfflineStock { itemId: "radio" }
        OfflineStock { itemId: "globe" }
        OfflineStock { itemId: "bicycle" }
        OfflineStock { itemId: "gold_trophy" }
    }

    GuideOverlay {
        Timeline {
            id: lesson

            GuideLine { start: 0.9; key: "TutorialSell"; target: "inventoryItem"; asks: GuideLine.OneTap; aim: Qt.point(0.5, 0.6) }
            PlayerSellPlayableAsset { start: 0.9 }

            GuideLine { start: 1; duration: 4.9; key: "TutorialSaleTime"; target: "slot0"; place: 0.7 }
            GuideLine { start: 6; duration: 4.9; key: "TutorialRareItems"; target: "slot0"; place: 0.7 }
            GuideLine { start: 11; key: "TutorialClaim"; target: "slot0"; asks: GuideLine.Tap; place: 0.7; aim: Qt.point(0.5, 0.4) }
            PlayerClaimPlayableAsset { start: 11 }

            GuideLine { start: 13; key: "TutorialSellAll"; target: "inventoryItem"; asks: GuideLine.Tap; aim: Qt.point(0.5, 0.6) }
            PlayerSellPlayableAsset { start: 13; allItems: true }

            GuideLine { start: 13.4; key: "TutorialHurry"; target: "hurryAdButton"; asks: GuideLine.Tap; place: 0.97; aim: Qt.point(0.07, 0.75) }
            PlayerHurryPlayableAsset { start: 13.4; button: true }
            GuideLine { start: 13.9; key: "TutorialHurried"; target: "hurryOkButton"; asks: GuideLine.OneTap; place: 0.02 }
            PlayerHurryPlayableAsset { start: 13.9; popup: true }

            GuideLine { start: 14.1; key: "TutorialClaimAll"; target: "claimAllButton"; asks: GuideLine.Tap; place: 0.97 }
            PlayerClaimPlayableAsset { start: 14.1; claimAll: true }

            // The last step begins when the hub is shown, and that unloads this scene.
            GuideLine { start: 16.3; key: "TutorialLeaveShop"; target: "auctionButton"; asks: GuideLine.Tap; place: 0.72; stays: true }
            PawnShopOnboardingFinishedPlayableAsset { start: 16.3 }
        }
    }
}

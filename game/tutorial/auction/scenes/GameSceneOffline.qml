import QtQuick
import Lockerfray.Auction
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Tutorial

// The first auction: the player wins a bargain, and watches a rival overpay for junk.
Scene {
    OfflineAuctionController {
        playableDirector: script

        // Four bids make it 340. The pawn shop lesson sells these same items.
        OfflineLot {
            bidInitialValue: 100
            bidIncrement: 60
            randomSeed: 7

            OfflineProp { itemId: "rubber_duck" }
            OfflineProp { itemId: "radio" }
            OfflineProp { itemId: "globe" }
            OfflineProp { itemId: "bicycle" }
            OfflineProp { itemId: "gold_trophy"; boxed: true }
        }
        // Three bids take it beyond the player's money.
        OfflineLot {
            bidInitialValue: 300
            bidIncrement: 100
            randomSeed: 3

            OfflineProp { itemId: "toaster"; state: "OLD" }
            OfflineProp { itemId: "basketball"; state: "OLD" }
            OfflineProp { itemId: "old_books"; state: "OLD" }
            OfflineProp { emptyBoxId: "cardboard_box" }
        }
    }

    // Between the auctioneer and the bidders.
    Item { objectName: "lockerView"; x: 20; y: 190; width: parent.width - 40; height: parent.height - 530 }

    GuideOverlay {
        Timeline {
            id: script

            GuideLine { start: 0.2; duration: 0.6; key: "TutorialGoal"; asks: GuideLine.TapAnywhere; place: 0.9 }
            WaitForClickPlayableAsset { start: 0.7; analyticsAction: OnboardingAction.MakeMoreMoney }
            GuideLine { start: 0.85; duration: 0.6; key: "TutorialBuyForLess"; asks: GuideLine.TapAnywhere; place: 0.9 }
            WaitForClickPlayableAsset { start: 1.35; analyticsAction: OnboardingAction.BuyForLess }

            LotStartPlayableAsset { start: 1.6; lotIndex: 0 }
            GuideLine { start: 3.2; duration: 3.5; key: "TutorialDrag"; target: "lockerView"; asks: GuideLine.Swipe; place: 0.98 }
            WaitForClickPlayableAsset { start: 3.6; analyticsAction: OnboardingAction.DragAuctionCamera }

            EnemyBidPlayableAsset { start: 7; enemyIndex: 0 }
            GuideLine { start: 7.8; key: "TutorialBid"; target: "bidButton"; asks: GuideLine.Tap; place: 0.56; aim: Qt.point(0.2, 0.8) }
            PlayerBidPlayableAsset { start: 7.8 }
            DolePlayableAsset { start: 9; dole: 1 }
            DolePlayableAsset { start: 10; dole: 0 }
            EnemyBidPlayableAsset { start: 10; enemyIndex: 2 }
            GuideLine { start: 10.8; key: "TutorialBidAgain"; target: "bidButton"; asks: GuideLine.Tap; place: 0.56; aim: Qt.point(0.2, 0.8) }
            PlayerBidPlayableAsset { start: 10.8 }
            DolePlayableAsset { start: 12; dole: 1 }
            DolePlayableAsset { start: 13.3; dole: 2 }
            LotFinishPlayableAsset { start: 14.6; lotIndex: 0 }
            GuideLine { start: 17.8; duration: 3.6; key: "TutorialWon"; place: 0.06 }

            // The yard takes 8.3 seconds from a sale to the next lot.
            LotStartPlayableAsset { start: 23.1; lotIndex: 1 }
            GuideLine { start: 24.4; duration: 3.4; key: "TutorialJunk"; place: 0.56 }
            EnemyBidPlayableAsset { start: 25; enemyIndex: 1 }
            EnemyBidPlayableAsset { start: 26; enemyIndex: 0 }
            EnemyBidPlayableAsset { start: 27; enemyIndex: 1 }
            GuideLine { start: 28; duration: 4.2; key: "TutorialNoMoney"; target: "bidButton"; asks: GuideLine.Tap; place: 0.56; aim: Qt.point(0.04, 0.62) }
            DolePlayableAsset { start: 30.2; dole: 1 }
            DolePlayableAsset { start: 31.6; dole: 2 }
            LotFinishPlayableAsset { start: 33; lotIndex: 1 }
            GuideLine { start: 36; key: "TutorialOverpaid"; place: 0.06 }
            WaitLotCollectStartAsset { start: 36 }

            GuideLine { start: 37.2; key: "TutorialCollect"; target: "rubber_duck"; asks: GuideLine.Tap; place: 0.98 }
            WaitCollectItemAsset { start: 37.2 }
            GuideLine { start: 37.3; duration: 3.5; key: "TutorialCollectRest"; place: 0.98; isAside: true }
        }
    }
}

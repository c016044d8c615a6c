import QtQuick
import Lockerfray.Core
import Lockerfray.Engine
import Lockerfray.Tutorial

Scene {
    Button { id: blocked; objectName: "blocked" }

    Timeline {
        playOnEnable: true

        BlockButtonPlayableAsset { start: 0.5; duration: 0.7; button: blocked }
        BlockButtonPlayableAsset {}
        LotStartPlayableAsset { lotIndex: 0 }
        PlayerBidPlayableAsset {}
        PlayerHurryPlayableAsset {}
        WaitForClickPlayableAsset { start: 1; analyticsAction: OnboardingAction.WelcomeGame1 }
        CurrencyOfflinePlayableAsset { start: 1.5; currencyValue: 77 }
        PlayerSellPlayableAsset { start: 2; allItems: true }
        PlayerClaimPlayableAsset { start: 3; claimAll: true }
    }
}

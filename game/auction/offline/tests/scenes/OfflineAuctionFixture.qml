import QtQuick
import Lockerfray.Engine
import Lockerfray.Auction

Scene {
    OfflineAuctionController {
        playableDirector: timeline

        OfflineLot {
            randomSeed: 7

            OfflineProp { itemId: "desk_lamp" }
            OfflineProp { itemId: "armchair"; state: "NEW"; boxed: true }
            OfflineProp { emptyBoxId: "steel_safe" }
        }
        OfflineLot {
            bidInitialValue: 200
            bidIncrement: 10

            OfflineProp { itemId: "radio" }
        }
    }

    Timeline {
        id: timeline

        CueClip { duration: 600 }
    }
}

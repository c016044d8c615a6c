#pragma once

#include "game/auction/room/AuctionRecords.h"
#include "game/core/Zarvex.h"

#include <QVector3D>

namespace Zarvex {

namespace Auction {

// What the room reports.

struct OnAuctionStartedSignal : Signal {
    std::string RoomId;
};

struct OnAuctionFinishedSignal : Signal {};

struct OnLotInspectSignal : Signal {
    int LotIndex = 0;
};

struct OnLotStartedSignal : Signal {
    int LotIndex = 0;
    int LotCount = 0;
};

struct OnLotFinishedSignal : Signal {
    int LotIndex = 0;
    /// Empty when nobody bid.
    std::string WinnerName;
};

struct OnChangeBidValueSignal : Signal {
    int BidValue = 0;
    int LotIndex = 0;
};

struct OnChangeBidOwnerSignal : Signal {
    /// A session id, or empty for none.
    std::string BidOwner;
    int LotIndex = 0;
};

struct OnChangeCountdownSignal : Signal {
    /// 0 none, 1 going once, 2 going twice.
    int Dole = 0;
};

// These are dispatched by type alone.

struct LostAuctionConnectionSignal : Signal {};
struct OnAuctionReconnectSignal : Signal {};
struct OnAuctionReconnectionFailureSignal : Signal {};
struct OnBidButtonClicked : Signal {};
struct OnBidButtonClickedWithoutMoney : Signal {};

// Collecting a lot that the player has won.

struct OnLotCollectStart : Signal {
    int LotIndex = 0;
};

struct OnCollectItemSignal : Signal {
    ItemData Item;
    /// Zero when there is no camera.
    QVector3D ScreenPosition;
};

struct OnLotCollectItem : Signal {
    int LotIndex = 0;
    std::string itemId;
};

struct OnLotCollectAll : Signal {
    int LotIndex = 0;
};

} // namespace Auction

// Whoever listens names the auction's signals alone.
using Auction::LostAuctionConnectionSignal;
using Auction::OnAuctionFinishedSignal;
using Auction::OnAuctionReconnectionFailureSignal;
using Auction::OnAuctionReconnectSignal;
using Auction::OnAuctionStartedSignal;
using Auction::OnBidButtonClicked;
using Auction::OnBidButtonClickedWithoutMoney;
using Auction::OnChangeBidOwnerSignal;
using Auction::OnChangeBidValueSignal;
using Auction::OnChangeCountdownSignal;
using Auction::OnCollectItemSignal;
using Auction::OnLotCollectAll;
using Auction::OnLotCollectItem;
using Auction::OnLotCollectStart;
using Auction::OnLotFinishedSignal;
using Auction::OnLotInspectSignal;
using Auction::OnLotStartedSignal;

} // namespace Zarvex

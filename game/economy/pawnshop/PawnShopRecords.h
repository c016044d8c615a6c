#pragma once

#include "game/core/Zarvex.h"
#include "game/core/player/ItemData.h"

namespace Zarvex {
namespace Networking {

/// One sale as the server describes it.
struct PawnTimerStatus {
    std::string id;
    std::string item;
    /// ISO 8601, by the server's clock.
    std::string expiration;
    std::string state = "WORN";
};

/// An answer that lists sales.
struct PawnTimerStatusList {
    std::vector<PawnTimerStatus> PawnTimerStatuses;
    /// The server's clock when it answered.
    std::optional<std::string> serverDate;
};

} // namespace Networking

namespace PawnShop {

/// One sale as the client keeps it.
struct SellTimerStatus {
    /// Only once its end has passed; at the very moment of its end a sale is still running.
    bool Finished() const { return Time::UtcNow() > TimerEnd; }

    std::string TimerId;
    /// By the device's clock.
    DateTime TimerEnd;
    std::string ItemId;
    ItemQualityState ItemState = ItemQualityState::WORN;
    int SlotIndex = -1;
};

/// Records are shared between the lists that hold them.
using SellTimer = std::shared_ptr<SellTimerStatus>;

using SellTimers = std::vector<SellTimer>;

/// An item placed for sale.
struct ItemSellingStatus {
    std::string Id;
    int Quantity = 1;
    /// The slot that the screen chose.
    int Index = 0;
    ItemQualityState State = ItemQualityState::WORN;
    /// Null until the sale has begun.
    SellTimer TimerStatus;
};

using SaleBatch = std::vector<ItemSellingStatus>;

/// Keeps the time that is left as the server counts it, so the error of the device's clock drops out.
/// Throws when either date is missing or unreadable.
SellTimer ParseSellTimerStatus(const PawnTimerStatus& timerStatus, const std::optional<std::string>& serverDate);

/// The entries of a batch that the answer has started a sale for, each with its timer and in the answer's order.
SaleBatch MatchTimers(SaleBatch batch, const PawnTimerStatusList& answer);

} // namespace PawnShop
} // namespace Zarvex

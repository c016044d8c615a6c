#pragma once

#include "game/core/player/ItemData.h"

#include <string>
#include <vector>

namespace Zarvex {

/// A loose item of an authored lot.
struct OfflineItemState {
    std::string Id;
    ItemQualityState State = ItemQualityState::WORN;
};

/// A box of an authored lot. One with an item is of that item's kind.
struct OfflineBoxState {
    std::string ItemId;
    /// The kind of an empty box.
    std::string FallbackBoxId;
    ItemQualityState ItemState = ItemQualityState::WORN;
};

/// A lot of the offline auction.
struct OfflineLotConfig {
    int BidInitialValue = 100;
    int BidIncrement = 50;
    std::vector<OfflineItemState> Items;
    std::vector<OfflineBoxState> Boxes;
    int RandomSeed = 0;
};

} // namespace Zarvex

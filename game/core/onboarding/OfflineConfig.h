#pragma once

#include "game/core/player/ItemData.h"

#include <optional>
#include <string>
#include <vector>

namespace Zarvex::Onboarding {

/// What one item in one state sells for during the tutorial.
struct OfflineItemConfig {
    std::string Id;
    ItemQualityState State = ItemQualityState::WORN;
    int Price = 0;
};

/// The tutorial's price table. Of two rows for the same item and state, the first counts.
struct OfflineConfig {
    /// From a resource such as {"ItemConfigs": [{"Id": "radio", "State": "NEW", "Price": 90}]}; throws without one.
    /// A row whose state has no known name is logged and left out.
    static OfflineConfig Load(std::string_view path);

    /// 0 for an empty id and, with an error in the log, for a missing row.
    int GetItemPrice(const std::string& id, ItemQualityState state) const;
    std::optional<OfflineItemConfig> GetItemConfig(const std::string& id, ItemQualityState state) const;

    std::vector<OfflineItemConfig> ItemConfigs;
};

} // namespace Zarvex::Onboarding

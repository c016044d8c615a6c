#pragma once

#include "framework/utilities/WeightedRandom.h"

#include <any>

namespace VNCore {

/// A picker over items of any type. A weight that is not an int throws std::bad_any_cast.
inline WeightedRandom<std::any> UntypedWeightedRandom(const std::vector<std::pair<std::any, std::any>>& items)
{
    std::vector<std::pair<std::any, int>> weightedItems;
    for (const auto& [item, weight] : items)
        weightedItems.emplace_back(item, std::any_cast<int>(weight));
    return WeightedRandom(std::move(weightedItems));
}

} // namespace VNCore

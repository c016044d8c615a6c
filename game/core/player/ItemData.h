#pragma once

#include "game/core/Zarvex.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zarvex::Inventory {

enum class ItemQualityState { OLD = 1, WORN = 2, NEW = 3 };

/// As the backend writes it; the number for a value without a name.
std::string NameOf(ItemQualityState state);
/// None unless the text is exactly a state's name.
std::optional<ItemQualityState> FindItemQualityState(std::string_view name);
/// Throws std::invalid_argument unless the text is exactly a state's name.
ItemQualityState ParseItemQualityState(std::string_view name);

/// An amount of one item in one state.
struct ItemData {
    std::string Id;
    int Amount = 0;
    ItemQualityState State = ItemQualityState::WORN;

    bool operator==(const ItemData&) const = default;
};

} // namespace Zarvex::Inventory

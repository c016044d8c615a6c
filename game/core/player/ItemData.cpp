/*
 * Converts item states to and from their backend names through one table, so that both directions
 * agree.
 */
#include "game/core/player/ItemData.h"

#include <fmt/format.h>

namespace Zarvex::Inventory {

constexpr std::pair<ItemQualityState, std::string_view> StateNames[] = {
    {ItemQualityState::OLD, "OLD"}, {ItemQualityState::WORN, "WORN"}, {ItemQualityState::NEW, "NEW"}};

std::string NameOf(ItemQualityState state)
{
    for (const auto& [value, name] : StateNames) {
        if (value == state)
            return std::string(name);
    }
    // A value outside the table, such as 7, gives "7", which FindItemQualityState does not read
    // back.
    return std::to_string(int(state));
}

std::optional<ItemQualityState> FindItemQualityState(std::string_view name)
{
    for (const auto& [value, itsName] : StateNames) {
        if (itsName == name)
            return value;
    }
    return std::nullopt;
}

ItemQualityState ParseItemQualityState(std::string_view name)
{
    // The strict variant for callers that cannot go on without a state; the lookup itself is
    // shared.
    if (const auto state = FindItemQualityState(name))
        return *state;
    throw std::invalid_argument(fmt::format("\"{}\" is no state of an item", name));
}

} // namespace Zarvex::Inventory

/*
 * Turns a JSON price table into rows and finds prices by item id and state. Load passes each entry
 * through ReadRow and keeps those that give a row; GetItemPrice asks GetItemConfig and turns a
 * miss into 0.
 */
#include "game/core/onboarding/OfflineConfig.h"

#include "engine/core/JsonFields.h"
#include "engine/device/Resources.h"
#include "framework/logging/VNDebug.h"
#include "game/core/Zarvex.h"

namespace Zarvex::Onboarding {
namespace {

/// None for a row whose state this build cannot name: read as the default state, it could hide the row of that state.
std::optional<OfflineItemConfig> ReadRow(const Json& json)
{
    OfflineItemConfig row{.Id = Engine::JsonFields::Text(json, "Id"),
                          .Price = Engine::JsonFields::Integer(json, "Price")};
    // A row without a state is valid and keeps the default, WORN; only a state that is given but
    // unknown drops the row.
    if (json.contains("State")) {
        const std::string name = Engine::JsonFields::Text(json, "State");
        const auto state = FindItemQualityState(name);
        if (!state) {
            VNDebug::LogError(fmt::format("The tutorial's prices name no state \"{}\"", name));
            return std::nullopt;
        }
        row.State = *state;
    }
    return row;
}

} // namespace

OfflineConfig OfflineConfig::Load(std::string_view path)
{
    const std::optional<Json> table = Resources::LoadJson(path);
    if (!table)
        throw std::runtime_error(fmt::format("There is no price table \"{}\"", path));
    OfflineConfig config;
    // An entry that cannot be used comes back empty instead of throwing, so three entries with one
    // unknown state still give two rows.
    for (const std::optional<OfflineItemConfig>& row : Engine::JsonFields::List(*table, "ItemConfigs", ReadRow)) {
        if (row)
            config.ItemConfigs.push_back(*row);
    }
    return config;
}

int OfflineConfig::GetItemPrice(const std::string& id, ItemQualityState state) const
{
    if (id.empty())
        return 0;
    if (const auto row = GetItemConfig(id, state))
        return row->Price;

    VNDebug::LogError(fmt::format("[OnboardingConfig] OfflineItemConfig not found. id={} state={}", id, NameOf(state)));
    return 0;
}

std::optional<OfflineItemConfig> OfflineConfig::GetItemConfig(const std::string& id, ItemQualityState state) const
{
    // Rows stay in the order of the table and the first match ends the search, so with prices 90
    // and then 80 for the same item and state the answer is 90.
    for (const OfflineItemConfig& row : ItemConfigs) {
        if (row.Id == id && row.State == state)
            return row;
    }
    return std::nullopt;
}

} // namespace Zarvex::Onboarding

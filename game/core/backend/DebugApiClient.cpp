/*
 * Builds the administrative requests and sends them through GameApiClient, which adds the headers.
 * ReadAnswer then turns a refused exchange into an exception.
 */
#include "game/core/backend/DebugApiClient.h"

#include "engine/core/JsonFields.h"
#include "engine/core/Random.h"
#include "game/core/backend/GameApiClient.h"
#include "game/core/player/ItemData.h"
#include "game/core/text/Text.h"

#include <fmt/ranges.h>

namespace Zarvex::DebugApiClient {

Task<Json> GetAdminProfiles(std::string getGameUserId)
{
    // The id is escaped before it goes into the query, so a character such as & cannot start
    // another parameter.
    const std::string path = ReplaceAll(ADMIN_PROFILES_PATH, GAME_USER_ID_REPLACE, Http::Escape(getGameUserId));
    const auto request = co_await GameServices::GetService<GameApiClient>()->GetRequest(path);
    co_return Engine::JsonFields::Parse(ReadAnswer(*request));
}

Task<> PostAdminRewards(std::string gameUserId, int trophies, ItemQuantities itemIds, int price)
{
    // Doubled braces print as single ones. The item list brings its own leading comma, so without
    // items the object simply ends after the price.
    const std::string body = fmt::format("{{\n{}: {{\n\"trophies\": {}\n,\n\"price\": {}\n{}}}}}", ToText(gameUserId),
                                         trophies, price, itemIds.empty() ? "" : GenerateItemListString(itemIds));
    const auto request = co_await GameServices::GetService<GameApiClient>()->PostRequest("/admin/rewards", body);
    // Called for its exception alone; the text is dropped.
    ReadAnswer(*request);
}

std::string GenerateItemListString(const ItemQuantities& itemIds)
{
    std::vector<std::string> members;
    for (const auto& [id, quantity] : itemIds) {
        const auto state = ItemQualityState(Random::Range(int(ItemQualityState::OLD), int(ItemQualityState::NEW) + 1));
        const ItemPayload payload{id, quantity, NameOf(state)};
        // The key joins id and state, so one id in two different states gives two members.
        members.push_back(ToText(id + "-" + payload.state) + ": " + ToText(payload.ToJson()));
    }
    return fmt::format(",\"items\": {{\n{}\n}}", fmt::join(members, ",\n"));
}

} // namespace Zarvex::DebugApiClient

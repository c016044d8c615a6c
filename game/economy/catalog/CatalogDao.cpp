/*
 * Fetches the player's found items from the backend and joins them with the item configuration.
 * CatalogApiClient makes a single attempt and tells two kinds of failure apart: an exception for
 * the exchange, none for an unreadable body. CatalogDao repeats that attempt with a delay after
 * either kind, until it has a list or the request is refused.
 */
#include "game/economy/catalog/CatalogDao.h"

#include "engine/core/JsonFields.h"
#include "game/core/backend/GameApiClient.h"
#include "game/core/backend/RequestErrors.h"
#include "game/core/backend/RetryDelay.h"
#include "game/core/config/ItemRepository.h"
#include "game/core/text/Text.h"
#include "game/economy/catalog/CategoryConfigRepository.h"
#include "modules/VNApp.h"
#include "modules/identity/IAuthProvider.h"

namespace Zarvex::Catalog {

constexpr int FirstRetryMilliseconds = 400;

Task<std::optional<std::vector<CatalogApiClient::ItemStatePair>>>
CatalogApiClient::GetCatalogedItems(std::string gameUserId)
{
    using namespace Engine::JsonFields;
    const auto request = co_await GameServices::GetService<GameApiClient>()->GetRequest(
        ReplaceAll(CATALOG_GET, PLAYER_ID_REPLACE_PATTERN, Http::Escape(gameUserId)));
    // Stands outside the try block, so that a failed exchange reaches the caller as an exception
    // and is not taken for an unreadable answer.
    const std::string body = ReadAnswer(*request);

    try {
        const Json answer = Parse(body);
        if (!answer.is_array())
            throw std::runtime_error("it is not an array");

        std::vector<ItemStatePair> pairs;
        for (const Json& entry : answer)
            pairs.push_back({Text(entry, "itemId"), Text(entry, "state")});
        co_return pairs;
    } catch (const std::runtime_error& error) {
        Log::Error("The catalog could not be read: {}", error.what());
        co_return std::nullopt;
    }
}

} // namespace Zarvex::Catalog

namespace Lockerfray::Catalog {

Task<std::map<std::string, CatalogItemEntry>> CatalogDao::GetCatalogItems()
{
    std::optional<std::vector<CatalogApiClient::ItemStatePair>> pairs;
    // An empty list is an answer too and ends the loop; only a missing one is asked for again.
    for (RetryDelay delay(FirstRetryMilliseconds); !pairs;) {
        try {
            pairs = co_await CatalogApiClient::GetCatalogedItems(VNApp::Auth()->GetGameUserId());
        } catch (const RequestFailureException& failure) {
            // As with a player id that cannot be one segment of the address: asking again cannot help.
            if (failure.WasRefused)
                throw;
            Log::Error(failure.ToString());
        }
        // The wait stands behind the handler because C++ allows no co_await inside a catch block.
        // It also covers the unreadable answer, which throws nothing.
        if (!pairs)
            co_await delay.Next();
    }

    std::map<std::string, CatalogItemEntry> entries;
    const auto items = GameServices::GetService<IItemRepository>();
    // If an id comes twice, the later state replaces the earlier one.
    for (const auto& [itemId, state] : *pairs) {
        if (const auto config = items->TryGetConfig(itemId))
            entries[itemId] = {itemId, config->Category, state};
    }
    co_return entries;
}

std::vector<CategoryConfig> CatalogDao::GetCategoryConfigs() const
{
    return GameServices::GetService<ICategoryConfigRepository>()->GetAllConfigs();
}

} // namespace Lockerfray::Catalog

/*
 * Prices items and counts their tokens from one of two sources, chosen by isOffline at each call.
 * Online, the item's own figure is scaled by a modifier from the game's configuration; offline,
 * the table given to SwitchToOfflineDao sets the price and tokens are 0.
 */
#include "game/economy/prices/ItemPriceCalculator.h"

#include "engine/core/JsonFields.h"
#include "game/core/config/ConfigDownloader.h"
#include "game/core/config/ItemRepository.h"

#include <cmath>

namespace Zarvex::PawnShop {
namespace {

double ModifierOf(ItemQualityState state, const GameConfig& game)
{
    switch (state) {
    case ItemQualityState::OLD:
        return game.OldPriceModifier;
    case ItemQualityState::NEW:
        return game.NewPriceModifier;
    // WORN ends up here and keeps the base price.
    default:
        return 1;
    }
}

} // namespace

ItemPriceCalculator::ItemPriceCalculator(std::shared_ptr<IItemRepository> repository,
                                         std::shared_ptr<IConfigDownloader> downloader)
    : itemRepository(std::move(repository)), configDownloader(std::move(downloader))
{
}

Task<int> ItemPriceCalculator::CalculateItemPrice(std::string itemId, ItemQualityState itemDataState)
{
    if (isOffline)
        co_return CalculateItemPriceOffline(itemId, itemDataState);
    co_return co_await CalculateItemPriceOnline(std::move(itemId), itemDataState);
}

int ItemPriceCalculator::CalculateItemTokens(const std::string& itemId) const
{
    const auto item = itemRepository->TryGetConfig(itemId);
    // An empty figure means no tokens and must not reach Integer, which is for real figures only.
    return isOffline || !item || item->PawnTokens.empty() ? 0 : Engine::JsonFields::Integer(item->PawnTokens);
}

void ItemPriceCalculator::SwitchToOfflineDao(OfflineConfig config)
{
    isOffline = true;
    offlineConfig = std::move(config);
}

Task<int> ItemPriceCalculator::CalculateItemPriceOnline(std::string itemId, ItemQualityState itemDataState)
{
    const GameConfig game = co_await configDownloader->GetGameConfig();
    // The item is looked up after the wait, so nothing from the repository is held across the
    // suspension.
    const auto item = itemRepository->TryGetConfig(itemId);
    if (!item)
        co_return 0;

    // The order of rounding shows in the result: 99.9 at a modifier of 1.5 is 99, then 148.5, then
    // 148, whereas rounding only at the end would give 149.
    const double basePrice = std::floor(float(Engine::JsonFields::Number(item->Price)));
    co_return Engine::JsonFields::Integer(std::trunc(basePrice * ModifierOf(itemDataState, game)));
}

int ItemPriceCalculator::CalculateItemPriceOffline(const std::string& itemId, ItemQualityState itemDataState) const
{
    return offlineConfig.GetItemPrice(itemId, itemDataState);
}

} // namespace Zarvex::PawnShop

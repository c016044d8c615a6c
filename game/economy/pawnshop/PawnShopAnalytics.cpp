/*
 * Builds the events for placing and collecting an item. Both log methods return without waiting
 * for Send, which looks up the config, awaits the price and then sends the event.
 */
#include "game/economy/pawnshop/PawnShopAnalytics.h"

#include "framework/text/Dates.h"
#include "game/core/config/ItemRepository.h"
#include "game/economy/prices/ItemPriceCalculator.h"
#include "modules/analytics/VNAnalytics.h"

namespace Zarvex {

void PawnShopAnalytics::LogItemPlaced(const std::string& itemId, ItemQualityState itemState)
{
    Send("pawn_item_placed", itemId, itemState, std::nullopt);
}

void PawnShopAnalytics::LogItemSold(const SellTimerStatus& status)
{
    // The elapsed time is taken now, before Send waits for the price, so a slow price does not
    // lengthen it.
    Send("pawn_item_sold", status.ItemId, status.ItemState, Time::UtcNow() - status.TimerEnd);
}

Task<> PawnShopAnalytics::Send(std::string event, std::string itemId, ItemQualityState state,
                               std::optional<TimeSpan> sinceSaleEnded)
{
    const ItemConfig config = GameServices::GetService<IItemRepository>()->GetConfig(itemId);
    const int price = co_await calculator->CalculateItemPrice(itemId, state);

    AnalyticsParameters parameters{{"item_value", price},
                                   {"item_id", config.Id},
                                   {"item_state", NameOf(state)},
                                   {"time_to_sale", config.pawnTimerSeconds}};
    // Only a sold item has this time. It counts from the start of the sale: collected 30 seconds
    // after the end of a 600-second timer, it gives 630.
    if (sinceSaleEnded)
        parameters.emplace_back("time_to_collect", ToSeconds(*sinceSaleEnded) + config.pawnTimerSeconds);
    VNAnalytics::Instance()->SendEvent(event, parameters);
}

} // namespace Zarvex

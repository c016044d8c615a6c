/*
 * Answers yes-or-no questions about the sales from the timers, slots and inventory that the
 * concrete model supplies.
 */
#include "game/economy/pawnshop/IPawnShopModel.h"

#include "game/core/player/InventoryModel.h"

#include <algorithm>

namespace Zarvex {

Task<bool> IPawnShopModel::HasFinishedTimers()
{
    co_return std::ranges::any_of(co_await GetCurrentSellTimers(), &SellTimerStatus::Finished);
}

Task<bool> IPawnShopModel::HasRunningTimers()
{
    // With no timers at all, all_of is true, so nothing counts as running.
    co_return !std::ranges::all_of(co_await GetCurrentSellTimers(), &SellTimerStatus::Finished);
}

Task<bool> IPawnShopModel::CanSellItems()
{
    const SellTimers timers = co_await GetCurrentSellTimers();
    const int slots = co_await GetPlayerSlotAmount();
    // Finished sales take up no slot here: 3 timers with 1 finished leave 2 running, which is room
    // enough for 3 slots.
    const auto running = std::ssize(timers) - std::ranges::count_if(timers, &SellTimerStatus::Finished);
    const std::vector<ItemData> items = co_await Inventory()->GetInventoryItems();
    co_return running < slots&& std::ranges::any_of(items, [](const ItemData& item) { return item.Amount > 0; });
}

} // namespace Zarvex

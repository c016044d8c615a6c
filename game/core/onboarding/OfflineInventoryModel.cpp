#include "game/core/onboarding/OfflineInventoryModel.h"

namespace Zarvex {

Task<std::vector<ItemData>> OfflineInventoryModel::GetInventoryItems()
{
    // As long as a request might take, so that the lesson has the pace of the real shop.
    co_await Milliseconds(500);

    if (!itemsData) {
        itemsData.emplace();
        for (const OfflineInventoryItem& item : inventoryItems)
            itemsData->insert(itemsData->end(), std::max(0, item.quantity), ItemData{item.itemId, 1, item.state});
    }
    co_return *itemsData;
}

void OfflineInventoryModel::RemoveItem(const std::string& itemId, ItemQualityState state)
{
    if (!itemsData)
        return;
    if (const auto unit = std::ranges::find(*itemsData, ItemData{itemId, 1, state}); unit != itemsData->end())
        itemsData->erase(unit);
}

} // namespace Zarvex

#include "game/core/player/InventoryModel.h"

#include "game/core/backend/GameApiClient.h"
#include "game/core/backend/PerseveringRequestTask.h"

namespace Zarvex {

Task<std::vector<ItemData>> InventoryModel::GetInventoryItems()
{
    std::vector<ItemData> items;
    try {
        const InventoryItemList list =
            co_await PerseveringRequestTask::Fetch([client = gameApiClient] { return client->GetInventoryItems(); });
        for (const InventoryItemData& stack : list.storage)
            items.push_back({stack.itemId, stack.quantity, ParseItemQualityState(stack.state)});
    } catch (const RequestFailureException& failure) {
        OnRequestFailure.Raise(failure);
    }
    co_return items;
}

} // namespace Zarvex

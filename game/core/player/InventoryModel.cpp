/*
 * Fetches the player's storage from the backend and converts each stack's state from text to the
 * enum, keeping the order of the answer.
 */
#include "game/core/player/InventoryModel.h"

#include "framework/logging/VNDebug.h"
#include "game/core/backend/GameApiClient.h"
#include "game/core/backend/PerseveringRequestTask.h"

namespace Zarvex {

Task<std::vector<ItemData>> InventoryModel::GetInventoryItems()
{
    std::vector<ItemData> items;
    try {
        // The lambda captures its own copy of the shared pointer, so it does not depend on this
        // model.
        const InventoryItemList list =
            co_await PerseveringRequestTask::Fetch([client = gameApiClient] { return client->GetInventoryItems(); });
        for (const InventoryItemData& stack : list.storage) {
            // A state that this build cannot name hides that stack alone, rather than the whole storage.
            if (const auto state = FindItemQualityState(stack.state))
                items.push_back({stack.itemId, stack.quantity, *state});
            else
                VNDebug::LogError("Failed to parse item state! " + stack.state);
        }
    } catch (const RequestFailureException& failure) {
        // A failed fetch arrives here before any stack was added, so the caller gets an empty
        // list.
        OnRequestFailure.Raise(failure);
    }
    co_return items;
}

} // namespace Zarvex

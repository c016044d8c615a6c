#pragma once

#include "game/core/backend/RequestErrors.h"
#include "game/economy/pawnshop/PawnShopRecords.h"

namespace Zarvex {

class IInventoryModel;

/// The player's sales, in slots and on timers. Its operations run to their end whoever asked for them.
class IPawnShopModel : public std::enable_shared_from_this<IPawnShopModel> {
public:
    virtual ~IPawnShopModel() = default;

    /// Forgets everything and reads the sales anew.
    virtual Task<> Init() = 0;

    /// Joins the next batch, whose outcome comes as OnItemsSuccessfullySold.
    virtual Task<> SellItem(std::string itemId, int slotIndex, ItemQualityState itemState) = 0;
    /// Whether a batch is being gathered or is on its way.
    virtual bool IsSelling() const = 0;
    virtual Task<> ClaimSell(std::string timerId) = 0;
    /// The ids of the sales that were paid out; none after a failure.
    virtual Task<std::optional<std::vector<std::string>>> ClaimAllItems() = 0;
    virtual Task<> HurryTimers() = 0;

    virtual Task<SellTimers> GetCurrentSellTimers() = 0;
    /// Null for an unknown id.
    virtual SellTimer GetTimerById(const std::string& timerId) const = 0;
    virtual Task<int> GetPlayerSlotAmount() = 0;

    Task<bool> HasFinishedTimers();
    Task<bool> HasRunningTimers();
    /// Whether there is an item to sell and fewer sales are running than there are slots.
    Task<bool> CanSellItems();

    Event<const RequestFailureException&> OnRequestFailure;
    Event<const SaleBatch&> OnItemsSuccessfullySold;

protected:
    virtual std::shared_ptr<IInventoryModel> Inventory() const = 0;
};

} // namespace Zarvex

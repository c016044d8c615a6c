#pragma once

#include "game/core/onboarding/OfflineInventoryModel.h"
#include "game/economy/pawnshop/IPawnShopModel.h"

namespace Zarvex {

/// The tutorial's pawn shop: its timers are made up on the device, and it pays in the tutorial's money.
/// It dispatches a signal for each thing that the player does, which the lesson's clips wait for.
class OfflinePawnShopModel final : public IPawnShopModel {
public:
    OfflinePawnShopModel(std::shared_ptr<SignalDispatcher> dispatcher, std::shared_ptr<OfflineInventoryModel> inventory)
        : signalDispatcher(std::move(dispatcher)), inventoryModel(std::move(inventory))
    {
    }

    Task<> Init() override;

    Task<> SellItem(std::string itemId, int slotIndex, ItemQualityState itemState) override;
    bool IsSelling() const override { return openBatch.IsRunning(); }
    /// Also pays for a sale that has not finished.
    Task<> ClaimSell(std::string timerId) override;
    Task<std::optional<std::vector<std::string>>> ClaimAllItems() override;
    /// No sale lasts longer than one hurry takes off.
    Task<> HurryTimers() override;

    Task<SellTimers> GetCurrentSellTimers() override { co_return timers; }
    SellTimer GetTimerById(const std::string& timerId) const override;
    Task<int> GetPlayerSlotAmount() override { co_return SlotAmount; }

private:
    static constexpr int SlotAmount = 6;
    static constexpr int SellBatchTimeout = 1000;

    std::shared_ptr<IInventoryModel> Inventory() const override { return inventoryModel; }

    Task<> ScheduleSell(int millisecondsBeforeSell);
    void SellAllItems(TimeSpan longestSale);
    Task<> Pay(SellTimers claimed);

    std::shared_ptr<SignalDispatcher> signalDispatcher;
    std::shared_ptr<OfflineInventoryModel> inventoryModel;
    /// From the oldest to the newest.
    SellTimers timers;
    int timerCounter = 0;
    SaleBatch itemsToSell;
    Task<> openBatch;
};

} // namespace Zarvex

#pragma once

#include "engine/flow/Semaphore.h"
#include "game/economy/pawnshop/IPawnShopModel.h"

#include <map>

namespace Zarvex {
class ICurrencyModel;
class IPawnShopAnalytics;
class IPawnShopDAO;
} // namespace Zarvex

namespace Zarvex::PawnShop {

/// The pawn shop whose sales run on the server. A request that fails for good raises OnRequestFailure.
class PawnShopModel final : public IPawnShopModel {
public:
    PawnShopModel(std::shared_ptr<IPawnShopAnalytics> pawnShopAnalytics, std::shared_ptr<SignalDispatcher> dispatcher,
                  std::shared_ptr<ICurrencyModel> currencies, std::shared_ptr<IPawnShopDAO> pawnShopDao);

    Task<> Init() override;

    Task<> SellItem(std::string itemId, int slotIndex, ItemQualityState itemState) override;
    bool IsSelling() const override { return !unfinishedWindows.empty(); }
    Task<> ClaimSell(std::string timerId) override;
    Task<std::optional<std::vector<std::string>>> ClaimAllItems() override;
    Task<> HurryTimers() override;

    Task<SellTimers> GetCurrentSellTimers() override;
    SellTimer GetTimerById(const std::string& timerId) const override;
    Task<int> GetPlayerSlotAmount() override;

    void SetSellBatchTimeout(int timeoutInMilliseconds) { sellBatchTimeout = timeoutInMilliseconds; }

private:
    /// The items placed within one window, and whether their request succeeded.
    struct Window {
        SaleBatch items;
        Promise<bool> isSold;
    };

    std::shared_ptr<IInventoryModel> Inventory() const override;

    Task<> ScheduleSell(std::shared_ptr<Window> window);
    Task<bool> SellAllItems(SaleBatch batch);
    /// Gives each timer of the list that has no slot here the slot of its row, or else the lowest free one. Those are
    /// timers that nobody here has placed, such as the sales of a batch whose answer was lost.
    void AssignSlots();
    /// Whether the timer has a slot here.
    bool IsPlaced(const SellTimer& timer) const;
    void NoteClaimed(const SellTimers& claimed);
    /// The server may have done what a failed call asked, or not: only its list can tell.
    void NoteUnknownOutcome(bool mayHavePaid);
    void MarkOutdated();
    Task<> UpdateServerTimers(Task<PawnTimerStatusList> request);

    /// Makes a call that changes money or items, one at a time and with a pause after each. None when it failed.
    template <class Answer>
    Task<std::optional<Answer>> InTurn(std::function<Task<Answer>()> call, bool paysOut);

    std::shared_ptr<IPawnShopAnalytics> analytics;
    std::shared_ptr<SignalDispatcher> signalDispatcher;
    std::shared_ptr<ICurrencyModel> currencyModel;
    std::shared_ptr<IPawnShopDAO> pawnShopDAO;

    /// The server's last list.
    SellTimers serverTimers;
    bool isServerTimerOutdated = false;
    /// How often the list went out of date, so that the answer to a request sent before then leaves it so.
    int outdatedCount = 0;
    /// Reads of the list, counted as they leave, and the latest of them whose answer the list holds.
    int readCount = 0;
    int lastAppliedRead = 0;
    /// Every sale that got a slot since Init.
    std::map<std::string, SellTimer> timers;
    /// The player's slots when last asked: no sale is placed beyond them.
    int slotAmount = 0;

    std::shared_ptr<Window> openWindow;
    /// Those being gathered or on their way, until their answer has been handled.
    std::vector<std::shared_ptr<Window>> unfinishedWindows;
    int sellBatchTimeout = 1000;
    Semaphore claimSemaphore;
};

} // namespace Zarvex::PawnShop

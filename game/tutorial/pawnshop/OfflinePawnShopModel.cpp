#include "game/tutorial/pawnshop/OfflinePawnShopModel.h"

#include "framework/text/Dates.h"
#include "game/core/config/ConfigDownloader.h"
#include "game/core/config/ItemRepository.h"
#include "game/core/flow/RouterService.h"
#include "game/core/onboarding/CurrencyDaoOffline.h"
#include "game/economy/pawnshop/PawnShopSignals.h"
#include "game/economy/prices/ItemPriceCalculator.h"

#include <cmath>

namespace Zarvex {
namespace {

/// What one hurry takes off, in whole minutes.
Task<TimeSpan> HurryReduction()
{
    const GameConfig config = co_await GameServices::GetService<IConfigDownloader>()->GetGameConfig();
    co_return FromSeconds(std::trunc(config.PawnTimerReductionMinutes) * 60);
}

/// An item without a configuration sells at once, so that the lesson goes on.
TimeSpan SaleLength(const std::string& itemId)
{
    const auto config = GameServices::GetService<IItemRepository>()->TryGetConfig(itemId);
    return FromSeconds(config ? config->pawnTimerSeconds : 0);
}

} // namespace

Task<> OfflinePawnShopModel::Init()
{
    std::exchange(openBatch, {}).Cancel();
    itemsToSell.clear();
    timers.clear();
    co_return;
}

Task<> OfflinePawnShopModel::SellItem(std::string itemId, int slotIndex, ItemQualityState itemState)
{
    itemsToSell.push_back({.Id = itemId, .Index = slotIndex, .State = itemState});
    if (!IsSelling())
        openBatch = ScheduleSell(SellBatchTimeout);

    const Task<> batch = openBatch;
    co_await batch;
    signalDispatcher->Dispatch<OnUpdatePawnShopSignal>();
}

Task<> OfflinePawnShopModel::ScheduleSell(int millisecondsBeforeSell)
{
    co_await Milliseconds(millisecondsBeforeSell);
    std::optional<TimeSpan> longestSale;
    try {
        longestSale = co_await HurryReduction();
    } catch (const std::exception&) {
        // The batch cannot be made without the game's figures, and a configuration that lacks them is kept until
        // the next pass through the router. That pass downloads it again and starts the lesson anew, as a failed
        // request of the online pawn shop does; the items stay in the inventory.
        Log::Exception();
        itemsToSell.clear();
        openBatch = {};
        GameServices::GetService<RouterService>()->OpenRouter(RoutingSource::PawnShopScreen);
        co_return;
    }
    openBatch = {};
    SellAllItems(*longestSale);
}

void OfflinePawnShopModel::SellAllItems(TimeSpan longestSale)
{
    const SaleBatch batch = std::exchange(itemsToSell, {});
    const DateTime now = Time::UtcNow();
    PawnTimerStatusList answer{.serverDate = ToIsoText(now)};
    for (const ItemSellingStatus& entry : batch) {
        answer.PawnTimerStatuses.push_back({.id = fmt::format("timer_{}", ++timerCounter),
                                            .item = entry.Id,
                                            .expiration = ToIsoText(now + std::min(SaleLength(entry.Id), longestSale)),
                                            .state = NameOf(entry.State)});
    }

    // An item leaves the inventory only once its sale is made.
    const SaleBatch sold = MatchTimers(batch, answer);
    for (const ItemSellingStatus& entry : sold) {
        inventoryModel->RemoveItem(entry.Id, entry.State);
        timers.push_back(entry.TimerStatus);
    }
    OnItemsSuccessfullySold.Raise(sold);
    signalDispatcher->Dispatch(
        OnPawnShopSellItemSignal{.AllRepositoryItems = inventoryModel->InventoryItemCount() < 1});
}

Task<> OfflinePawnShopModel::ClaimSell(std::string timerId)
{
    if (const SellTimer timer = GetTimerById(timerId))
        co_await Pay({timer});
    signalDispatcher->Dispatch(OnPawnShopClaimItemSignal{.ClaimAll = false});
}

Task<std::optional<std::vector<std::string>>> OfflinePawnShopModel::ClaimAllItems()
{
    SellTimers finished;
    std::vector<std::string> claimedIds;
    for (const SellTimer& timer : timers) {
        if (timer->Finished()) {
            finished.push_back(timer);
            claimedIds.push_back(timer->TimerId);
        }
    }

    co_await Pay(finished);
    signalDispatcher->Dispatch(OnPawnShopClaimItemSignal{.ClaimAll = true});
    co_return claimedIds;
}

Task<> OfflinePawnShopModel::Pay(SellTimers claimed)
{
    // They go before any wait, so that none is paid twice.
    for (const SellTimer& timer : claimed)
        std::erase(timers, timer);

    const auto prices = GameServices::GetService<IItemPriceCalculator>();
    int sum = 0;
    for (const SellTimer& timer : claimed)
        sum += co_await prices->CalculateItemPrice(timer->ItemId, timer->ItemState);
    signalDispatcher->Dispatch(OnCurrencyOfflineChangeValueSignal{.difference = {"softCurrency", sum}});
}

Task<> OfflinePawnShopModel::HurryTimers()
{
    const TimeSpan reduction = co_await HurryReduction();
    for (const SellTimer& timer : timers)
        timer->TimerEnd -= reduction;
    signalDispatcher->Dispatch<OnUpdatePawnShopSignal>();
    signalDispatcher->Dispatch<OnPawnShopHurrySignal>();
}

SellTimer OfflinePawnShopModel::GetTimerById(const std::string& timerId) const
{
    const auto found = std::ranges::find(timers, timerId, &SellTimerStatus::TimerId);
    return found == timers.end() ? nullptr : *found;
}

} // namespace Zarvex

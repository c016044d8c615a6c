#include "game/economy/pawnshop/PawnShopModel.h"

#include "framework/logging/VNDebug.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/player/InventoryModel.h"
#include "game/economy/pawnshop/PawnShopAnalytics.h"
#include "game/economy/pawnshop/PawnShopDAO.h"
#include "game/economy/pawnshop/PawnShopSignals.h"

#include <algorithm>
#include <ranges>

namespace Zarvex {

constexpr int ClaimItemsCooldownMilliseconds = 1000;

PawnShopModel::PawnShopModel(std::shared_ptr<IPawnShopAnalytics> pawnShopAnalytics,
                             std::shared_ptr<SignalDispatcher> dispatcher, std::shared_ptr<ICurrencyModel> currencies,
                             std::shared_ptr<IPawnShopDAO> pawnShopDao)
    : analytics(std::move(pawnShopAnalytics)), signalDispatcher(std::move(dispatcher)),
      currencyModel(std::move(currencies)), pawnShopDAO(std::move(pawnShopDao))
{
}

Task<> PawnShopModel::Init()
{
    serverTimers.clear();
    timers.clear();
    if (const auto window = std::exchange(openWindow, nullptr))
        window->items.clear();
    isServerTimerOutdated = true;

    co_await GetCurrentSellTimers();
    AssignSlots(co_await GetPlayerSlotAmount());
    for (const SellTimer& timer : serverTimers)
        timers.emplace(timer->TimerId, timer);
}

void PawnShopModel::AssignSlots(int slotAmount)
{
    const std::vector<PawnShopTimersDAO> rows = pawnShopDAO->GetPersistedTimers();
    std::set<int> taken;
    SellTimers unplaced;
    for (const SellTimer& timer : std::views::reverse(serverTimers)) {
        const auto row = std::ranges::find(rows, timer->TimerId, &PawnShopTimersDAO::TimerId);
        if (row == rows.end()) {
            unplaced.push_back(timer);
        } else {
            timer->SlotIndex = row->SlotIndex;
            taken.insert(row->SlotIndex);
        }
    }

    int slot = 0;
    for (const SellTimer& timer : unplaced) {
        while (taken.contains(slot))
            ++slot;
        if (slot >= slotAmount)
            return VNDebug::LogError("User has more timers than slots!");
        timer->SlotIndex = slot++;
        pawnShopDAO->PersistTimerOnLocalDatabase(timer->SlotIndex, *timer);
    }
}

template <class Answer>
Task<std::optional<Answer>> PawnShopModel::InTurn(std::function<Task<Answer>()> call)
{
    const Semaphore::Permit permit = co_await claimSemaphore.Acquire();
    try {
        const Answer answer = co_await call();
        co_await Milliseconds(ClaimItemsCooldownMilliseconds);
        co_return answer;
    } catch (const RequestFailureException& failure) {
        OnRequestFailure.Raise(failure);
        co_return std::nullopt;
    }
}

Task<> PawnShopModel::SellItem(std::string itemId, int slotIndex, ItemQualityState itemState)
{
    if (!openWindow)
        ScheduleSell(openWindow = std::make_shared<Window>());
    const auto window = openWindow;
    window->items.push_back({.Id = itemId, .Index = slotIndex, .State = itemState});

    if (co_await window->isSold) {
        signalDispatcher->Dispatch<OnUpdatePawnShopSignal>();
        analytics->LogItemPlaced(itemId, itemState);
    }
}

Task<> PawnShopModel::ScheduleSell(std::shared_ptr<Window> window)
{
    ++unfinishedBatches;
    co_await Milliseconds(sellBatchTimeout);
    if (openWindow == window)
        openWindow = nullptr;

    bool isSold = false;
    try {
        isSold = !window->items.empty() && co_await SellAllItems(window->items);
    } catch (...) {
        // The server may have begun the sales, although its answer could not be read.
        isServerTimerOutdated = true;
        Log::Exception();
    }
    --unfinishedBatches;
    window->isSold.Resolve(isSold);
}

Task<bool> PawnShopModel::SellAllItems(SaleBatch batch)
{
    const auto answer = co_await InTurn<PawnTimerStatusList>([&] { return pawnShopDAO->PawnItem(batch); });
    if (!answer)
        co_return false;

    isServerTimerOutdated = true;
    const SaleBatch sold = MatchTimers(batch, *answer);
    for (const ItemSellingStatus& entry : sold) {
        timers[entry.TimerStatus->TimerId] = entry.TimerStatus;
        pawnShopDAO->PersistTimerOnLocalDatabase(entry.Index, *entry.TimerStatus);
    }
    OnItemsSuccessfullySold.Raise(sold);
    co_return true;
}

Task<> PawnShopModel::ClaimSell(std::string timerId)
{
    const SellTimer timer = GetTimerById(timerId);
    if (!co_await InTurn<IdQuantityPair>([&] { return pawnShopDAO->ClaimItem(timerId); }))
        co_return;

    pawnShopDAO->RemoveTimerFromLocalDatabase(timerId);
    NoteClaimed({timer});
}

Task<std::optional<std::vector<std::string>>> PawnShopModel::ClaimAllItems()
{
    const auto ids = co_await InTurn<std::vector<std::string>>([&] { return pawnShopDAO->ClaimAllItems(); });
    if (ids) {
        SellTimers claimed;
        for (const std::string& id : *ids)
            claimed.push_back(GetTimerById(id));
        NoteClaimed(claimed);
    }
    co_return ids;
}

void PawnShopModel::NoteClaimed(const SellTimers& claimed)
{
    for (const SellTimer& timer : claimed) {
        if (timer)
            analytics->LogItemSold(*timer);
    }
    isServerTimerOutdated = true;
    currencyModel->InvalidateCache();
}

Task<> PawnShopModel::HurryTimers()
{
    return UpdateServerTimers(pawnShopDAO->HurryTimers());
}

Task<SellTimers> PawnShopModel::GetCurrentSellTimers()
{
    if (isServerTimerOutdated)
        co_await UpdateServerTimers(pawnShopDAO->GetPawnTimerStatus());
    co_return serverTimers;
}

Task<> PawnShopModel::UpdateServerTimers(Task<PawnTimerStatusList> request)
{
    try {
        const PawnTimerStatusList answer = co_await request;
        SellTimers converted;
        for (const PawnTimerStatus& status : answer.PawnTimerStatuses) {
            const SellTimer known = GetTimerById(status.id);
            converted.push_back(ParseSellTimerStatus(status, answer.serverDate));
            converted.back()->SlotIndex = known ? known->SlotIndex : 0;
        }
        serverTimers = std::move(converted);
        isServerTimerOutdated = false;
    } catch (const RequestFailureException& failure) {
        OnRequestFailure.Raise(failure);
        throw;
    }
}

SellTimer PawnShopModel::GetTimerById(const std::string& timerId) const
{
    const auto found = timers.find(timerId);
    return found == timers.end() ? nullptr : found->second;
}

Task<int> PawnShopModel::GetPlayerSlotAmount()
{
    co_return (co_await currencyModel->Require()).StorageSlots;
}

std::shared_ptr<IInventoryModel> PawnShopModel::Inventory() const
{
    return GameServices::GetService<IInventoryModel>();
}

} // namespace Zarvex

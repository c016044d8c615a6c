#include "game/economy/pawnshop/PawnShopModel.h"

#include "framework/logging/VNDebug.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/player/InventoryModel.h"
#include "game/economy/pawnshop/PawnShopAnalytics.h"
#include "game/economy/pawnshop/PawnShopDAO.h"
#include "game/economy/pawnshop/PawnShopSignals.h"

#include <algorithm>
#include <ranges>

namespace Zarvex::PawnShop {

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
    MarkOutdated();

    co_await UpdateServerTimers(pawnShopDAO->GetPawnTimerStatus());
    co_await GetPlayerSlotAmount();
    AssignSlots();
}

void PawnShopModel::AssignSlots()
{
    const auto isKnown = std::bind_front(&PawnShopModel::IsPlaced, this);
    if (std::ranges::all_of(serverTimers, isKnown))
        return;

    // The slots of items placed and not yet answered for are taken, and a timer of such an item may be one of
    // theirs: it waits for that answer, which gives it the slot that the player chose.
    std::set<int> taken;
    std::set<std::string> awaitedItems;
    for (const auto& window : unfinishedWindows) {
        for (const ItemSellingStatus& entry : window->items) {
            taken.insert(entry.Index);
            awaitedItems.insert(entry.Id);
        }
    }
    for (const SellTimer& timer : serverTimers | std::views::filter(isKnown))
        taken.insert(timer->SlotIndex);

    const std::vector<PawnShopTimersDAO> rows = pawnShopDAO->GetPersistedTimers();
    SellTimers unplaced;
    for (const SellTimer& timer : std::views::reverse(serverTimers)) {
        if (isKnown(timer))
            continue;
        const auto row = std::ranges::find(rows, timer->TimerId, &PawnShopTimersDAO::TimerId);
        if (row != rows.end() && !taken.contains(row->SlotIndex)) {
            timer->SlotIndex = row->SlotIndex;
            taken.insert(row->SlotIndex);
            timers.emplace(timer->TimerId, timer);
        } else if (!awaitedItems.contains(timer->ItemId)) {
            unplaced.push_back(timer);
        }
    }

    int slot = 0;
    for (const SellTimer& timer : unplaced) {
        while (taken.contains(slot))
            ++slot;
        if (slot >= slotAmount) {
            // A slot that is held for an item on its way frees up if the server refuses that sale, which it does
            // when a repeated attempt of an earlier one has filled the shop.
            VNDebug::LogError("User has more timers than slots!");
            break;
        }
        timer->SlotIndex = slot++;
        pawnShopDAO->PersistTimerOnLocalDatabase(timer->SlotIndex, *timer);
        timers.emplace(timer->TimerId, timer);
    }
    // Whatever is left waiting or without a slot is placed by the next read.
    if (!std::ranges::all_of(serverTimers, isKnown))
        MarkOutdated();
}

bool PawnShopModel::IsPlaced(const SellTimer& timer) const
{
    return timers.contains(timer->TimerId);
}

template <class Answer>
Task<std::optional<Answer>> PawnShopModel::InTurn(std::function<Task<Answer>()> call, bool paysOut)
{
    const Semaphore::Permit permit = co_await claimSemaphore.Acquire();
    try {
        const Answer answer = co_await call();
        co_await Milliseconds(ClaimItemsCooldownMilliseconds);
        co_return answer;
    } catch (const RequestFailureException& failure) {
        // An attempt whose answer was lost may have been carried out before a later one was refused.
        NoteUnknownOutcome(paysOut);
        OnRequestFailure.Raise(failure);
        co_return std::nullopt;
    } catch (...) {
        NoteUnknownOutcome(paysOut);
        throw;
    }
}

void PawnShopModel::NoteUnknownOutcome(bool mayHavePaid)
{
    MarkOutdated();
    if (mayHavePaid)
        currencyModel->InvalidateCache();
}

void PawnShopModel::MarkOutdated()
{
    isServerTimerOutdated = true;
    ++outdatedCount;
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
    unfinishedWindows.push_back(window);
    co_await Milliseconds(sellBatchTimeout);
    if (openWindow == window)
        openWindow = nullptr;

    bool isSold = false;
    try {
        isSold = !window->items.empty() && co_await SellAllItems(window->items);
    } catch (...) {
        // The server may have begun the sales, although its answer could not be read.
        MarkOutdated();
        Log::Exception();
    }
    std::erase(unfinishedWindows, window);
    window->isSold.Resolve(isSold);
}

Task<bool> PawnShopModel::SellAllItems(SaleBatch batch)
{
    const auto answer = co_await InTurn<PawnTimerStatusList>([&] { return pawnShopDAO->PawnItem(batch); }, false);
    if (!answer)
        co_return false;

    MarkOutdated();
    const SaleBatch sold = MatchTimers(batch, *answer);
    for (const ItemSellingStatus& entry : sold) {
        // A sale that a read placed while the screen still showed its slot free gives the slot up to the player's
        // choice and is placed anew by the next read. Its row stays, as the rows of sales claimed all at once do:
        // only a claim of one sale deletes a row, and a row whose slot is taken gives way when it is read.
        std::erase_if(timers, [&](const auto& known) { return known.second->SlotIndex == entry.Index; });
        timers[entry.TimerStatus->TimerId] = entry.TimerStatus;
        pawnShopDAO->PersistTimerOnLocalDatabase(entry.Index, *entry.TimerStatus);
    }
    OnItemsSuccessfullySold.Raise(sold);
    co_return true;
}

Task<> PawnShopModel::ClaimSell(std::string timerId)
{
    const SellTimer timer = GetTimerById(timerId);
    if (!co_await InTurn<IdQuantityPair>([&] { return pawnShopDAO->ClaimItem(timerId); }, true))
        co_return;

    pawnShopDAO->RemoveTimerFromLocalDatabase(timerId);
    NoteClaimed({timer});
}

Task<std::optional<std::vector<std::string>>> PawnShopModel::ClaimAllItems()
{
    const auto ids = co_await InTurn<std::vector<std::string>>([&] { return pawnShopDAO->ClaimAllItems(); }, true);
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
    MarkOutdated();
    currencyModel->InvalidateCache();
}

Task<> PawnShopModel::HurryTimers()
{
    co_await UpdateServerTimers(pawnShopDAO->HurryTimers());
    AssignSlots();
}

Task<SellTimers> PawnShopModel::GetCurrentSellTimers()
{
    if (isServerTimerOutdated) {
        co_await UpdateServerTimers(pawnShopDAO->GetPawnTimerStatus());
        AssignSlots();
    }
    co_return serverTimers;
}

Task<> PawnShopModel::UpdateServerTimers(Task<PawnTimerStatusList> request)
{
    const int outdatedBefore = outdatedCount;
    const int read = ++readCount;
    try {
        const PawnTimerStatusList answer = co_await request;
        // A slow answer that comes in after the list of a later read would put back what that one has moved past,
        // and with the list marked as up to date. It may still hold a change of its own, such as a hurry that a
        // repeated attempt made, so the list is read once more.
        if (read < lastAppliedRead) {
            MarkOutdated();
            co_return;
        }
        lastAppliedRead = read;
        SellTimers converted;
        for (const PawnTimerStatus& status : answer.PawnTimerStatuses) {
            const SellTimer known = GetTimerById(status.id);
            converted.push_back(ParseSellTimerStatus(status, answer.serverDate));
            converted.back()->SlotIndex = known ? known->SlotIndex : 0;
        }
        serverTimers = std::move(converted);
        // A change that the server made after this answer left would be missing from it.
        if (outdatedCount == outdatedBefore)
            isServerTimerOutdated = false;
    } catch (const RequestFailureException& failure) {
        // A hurry whose answer was lost may still have been made.
        MarkOutdated();
        OnRequestFailure.Raise(failure);
        throw;
    } catch (...) {
        MarkOutdated();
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
    slotAmount = (co_await currencyModel->Require()).StorageSlots;
    co_return slotAmount;
}

std::shared_ptr<IInventoryModel> PawnShopModel::Inventory() const
{
    return GameServices::GetService<IInventoryModel>();
}

} // namespace Zarvex::PawnShop

#include "game/economy/pawnshop/PawnShopUI.h"

#include "framework/logging/VNDebug.h"
#include "game/core/audio/Sounds.h"
#include "game/core/backend/PerseveringRequestTask.h"
#include "game/core/config/ItemRepository.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/player/InventoryModel.h"
#include "game/economy/pawnshop/HurryAdPopups.h"
#include "game/economy/prices/ItemPriceCalculator.h"
#include "modules/VNApp.h"
#include "modules/remoteconfig/IRemoteConfig.h"

#include <algorithm>

namespace Zarvex {

namespace {

constexpr auto ReconnectionScene = "PopupReconnection";
constexpr auto ClaimSound = "sfx_item_collect_var";
/// Bounds on what a server can make the screen build.
constexpr int MostSlots = 100;
constexpr int MostCellsPerItem = 999;
/// How long a sold item's place stays empty after the last sale, before the cells after it move up.
constexpr double GapHoldSeconds = 2;

// These two outlive the screen, so that the HUD shows the money also when it was closed meanwhile.

Task<> ClaimAndAnnounce(std::shared_ptr<IPawnShopModel> model, std::string timerId)
{
    co_await model->ClaimSell(timerId);
    AnnounceSoftCurrency();
}

Task<std::optional<std::vector<std::string>>> ClaimAllAndAnnounce(std::shared_ptr<IPawnShopModel> model)
{
    const auto ids = co_await model->ClaimAllItems();
    if (ids)
        AnnounceSoftCurrency();
    co_return ids;
}

} // namespace

bool PawnShopUI::IsHurryOffered()
{
    return VNApp::RemoteConfig()->GetValue("ABTest_HurryAd").find("true") != std::string::npos;
}

void PawnShopUI::BackButtonSound() const
{
    PlaySound("sfx_button_back");
}

void PawnShopUI::Awake()
{
    controller = GameServices::GetService<IPawnShopController>().get();
    if (!controller)
        return;
    model = controller->Model();
    model->OnItemsSuccessfullySold.Add(this, &PawnShopUI::OnItemsWereSuccessfullySold);

    if (claimAllButton)
        claimAllButton->OnClick.Add(this, &PawnShopUI::ClaimAllItems);
    if (hurryAdButton && !IsHurryOffered())
        std::exchange(hurryAdButton, nullptr)->Object().Destroy();
    if (hurryAdButton)
        hurryAdButton->OnClick.Add(this, &PawnShopUI::OnHurryAdButtonClicked);
    UpdateHurryAdButton();
}

Task<> PawnShopUI::Fill()
{
    // The lobby has gone back to its hub while this scene was still loading.
    if (!controller) {
        Scenes::Remove(Scenes::NameOf(this));
        co_return;
    }

    const auto dispatcher = GameServices::GetService<SignalDispatcher>();
    dispatcher->AddListener<TryingToReconnectSignal>(this, &PawnShopUI::TryingToReconnectListener);
    dispatcher->AddListener<ReconnectionFinishedSignal>(this, &PawnShopUI::ReconnectionFinishedListener);
    dispatcher->AddListener<OnAdBecomeAvailableSignal>(this, &PawnShopUI::OnAdBecomeAvailable);

    // Items placed just before the screen was last closed would otherwise be offered again, and so would their slots.
    co_await Until([this] { return !model->IsSelling(); });
    InitInventory();
    InitSlotButtons();
}

Task<> PawnShopUI::InitInventory()
{
    if (!controller)
        co_return;

    const auto inventory = controller->InventoryModel();
    const std::vector<ItemData> items = co_await inventory->GetInventoryItems();
    for (const ItemData& item : items) {
        for (int unit = 0; unit < std::min(item.Amount, MostCellsPerItem); ++unit) {
            InventoryItemUI* cell = Instantiate<InventoryItemUI>(cellTemplate, inventoryRoot);
            cell->Init(item);
            cell->OnButtonClicked.Add(this, &PawnShopUI::OnInventoryItemClicked);
        }
    }
    isStocked = true;
    Q_EMIT isStockedChanged();
}

Task<> PawnShopUI::InitSlotButtons()
{
    const int amount = std::min(co_await model->GetPlayerSlotAmount(), MostSlots);
    for (int index = 0; index < amount; ++index) {
        SlotButtonUI* button = Instantiate<SlotButtonUI>(slotTemplate, slotsRoot);
        button->Object().SetName(fmt::format("slot{}", index));
        button->OnButtonClicked.Add(this, &PawnShopUI::OnSlotButtonClicked);
        button->OnFinishTimer.Add(this, &PawnShopUI::OnFinishTimer);
        // No slot is free before the sales are known.
        slots.push_back({.button = button, .state = SlotState::Counting});
    }
    co_await SyncTimers();
}

Task<> PawnShopUI::SyncTimers()
{
    Log::Info("Sync timers");
    const std::vector<Slot> before = slots;
    SellTimers timers;
    try {
        timers = co_await model->GetCurrentSellTimers();
    } catch (const std::exception&) {
        // The model has reported it. A slot shown free where a sale may be would take an item that the shop has no
        // room for, so every slot stays as it was until a read succeeds.
        co_return;
    }
    if (timers.size() > slots.size())
        Log::Error("There are more active timers than slots");

    // A slot that waits for the server, or that has moved on during the read, knows better than this list.
    std::set<const Slot*> settled;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (slots[i].state == SlotState::Reserved || slots[i].state == SlotState::Claiming ||
            slots[i].timer != before[i].timer)
            settled.insert(&slots[i]);
        else
            SetState(slots[i], SlotState::Empty);
    }

    const auto items = GameServices::GetService<IItemRepository>();
    for (const SellTimer& timer : timers) {
        Slot* slot = SlotAt(timer->SlotIndex);
        if (!items->HasConfig(timer->ItemId))
            Log::Error("Invalid Item! {}", timer->ItemId);
        else if (!slot)
            Log::Error("Invalid Slot Index!");
        else if (settled.contains(slot))
            continue;
        // The server may list a sale whose own answer is still on its way; that answer gives it its slot.
        else if (!model->GetTimerById(timer->TimerId))
            continue;
        else if (!timer->Finished())
            ShowCounting(*slot, timer);
        else if (slot->state == SlotState::Finished)
            Log::Error("Can not insert multiple finished buttons with the same index!");
        else
            ShowFinished(*slot, timer);
    }

    for (const Slot& slot : slots) {
        if (slot.state == SlotState::Empty && !slot.button->timerId.empty())
            slot.button->Reset();
    }
}

PawnShopUI::Slot* PawnShopUI::SlotAt(int index)
{
    return index >= 0 && index < std::ssize(slots) ? &slots[std::size_t(index)] : nullptr;
}

PawnShopUI::Slot& PawnShopUI::SlotOf(const SlotButtonUI* button)
{
    return *std::ranges::find_if(slots, [button](const Slot& slot) { return slot.button == button; });
}

std::string PawnShopUI::ThumbnailOf(const std::string& itemId) const
{
    return GameServices::GetService<IItemRepository>()->TryGetConfig(itemId).value_or(ItemConfig()).Thumbnail;
}

void PawnShopUI::ShowCounting(Slot& slot, const SellTimer& timer)
{
    slot.timer = timer;
    SetState(slot, SlotState::Counting);
    slot.button->SetItem(timer->ItemId, timer->ItemState, ThumbnailOf(timer->ItemId));
    slot.button->SetTimer(timer);
}

void PawnShopUI::ShowFinished(Slot& slot, const SellTimer& timer)
{
    slot.timer = timer;
    SetState(slot, SlotState::Finished);
    slot.button->StopTimer();
    slot.button->SetClaim(ThumbnailOf(timer->ItemId));
    slot.button->timerId = timer->TimerId;
}

void PawnShopUI::SetState(Slot& slot, SlotState state)
{
    slot.state = state;
    if (state == SlotState::Empty)
        slot.timer = nullptr;
    if (claimAllButton)
        claimAllButton->SetInteractable(std::ranges::count(slots, SlotState::Finished, &Slot::state) > 0);
}

void PawnShopUI::OnInventoryItemClicked(InventoryItemUI* cell)
{
    const auto slot = std::ranges::find(slots, SlotState::Empty, &Slot::state);
    if (slot == slots.end())
        return;

    SetState(*slot, SlotState::Reserved);
    slot->button->SetItem(cell->ItemId, cell->ItemState, ThumbnailOf(cell->ItemId));
    model->SellItem(cell->ItemId, int(slot - slots.begin()), cell->ItemState);
    // The cell keeps its place while the player goes on selling, so that the next tap finds the cell it aims at.
    cell->Get<Button>()->SetInteractable(false);
    cell->Object().SetAlpha(0);
    soldCells.emplace_back(cell);
    CloseGapsWhenIdle(++sales);
}

Task<> PawnShopUI::CloseGapsWhenIdle(int sale)
{
    co_await Seconds(GapHoldSeconds);
    if (sale != sales)
        co_return;
    for (const QPointer<InventoryItemUI>& cell : std::exchange(soldCells, {})) {
        if (cell)
            cell->Object().Destroy();
    }
}

void PawnShopUI::OnItemsWereSuccessfullySold(const SaleBatch& sold)
{
    for (const ItemSellingStatus& entry : sold) {
        if (Slot* slot = SlotAt(entry.Index); slot && !slot->button->IsTimerSet())
            ShowCounting(*slot, entry.TimerStatus);
    }
    UpdateHurryAdButton();
}

void PawnShopUI::OnFinishTimer(SlotButtonUI* button, const SellTimer& timer)
{
    ShowFinished(SlotOf(button), timer);
    UpdateHurryAdButton();
}

void PawnShopUI::OnSlotButtonClicked(SlotButtonUI* button)
{
    PlaySound(ButtonSound);
    if (Slot& slot = SlotOf(button); slot.state == SlotState::Finished)
        ClaimItem(&slot);
}

Task<> PawnShopUI::ClaimItem(Slot* slot)
{
    try {
        co_await BeginClaim({slot});
        PlaySound(ClaimSound);
        co_await ClaimAndAnnounce(model, slot->timer->TimerId);
    } catch (...) {
        GiveUpClaim({slot});
        throw;
    }
    SetState(*slot, SlotState::Empty);
}

Task<> PawnShopUI::ClaimAllItems()
{
    std::vector<Slot*> finished;
    for (Slot& slot : slots) {
        if (slot.state == SlotState::Finished)
            finished.push_back(&slot);
    }

    std::optional<std::vector<std::string>> claimedIds;
    try {
        co_await BeginClaim(finished);
        claimedIds = co_await ClaimAllAndAnnounce(model);
    } catch (...) {
        Log::Exception();
    }
    if (!claimedIds)
        co_return GiveUpClaim(finished);

    // The server may have finished more sales than had ended here when the request left.
    for (Slot& slot : slots) {
        if (std::ranges::count(*claimedIds, slot.button->timerId) > 0 && slot.state != SlotState::Reserved) {
            Log::Info("Removed Timer: {}", slot.button->timerId);
            slot.button->Reset();
            SetState(slot, SlotState::Empty);
        }
    }
    PlaySound(ClaimSound);
    for (Slot* slot : finished)
        SetState(*slot, SlotState::Empty);
    Log::Info("Item Vendido!");
}

Task<> PawnShopUI::BeginClaim(std::vector<Slot*> finished)
{
    for (Slot* slot : finished) {
        slot->button->Reset();
        SetState(*slot, SlotState::Claiming);
    }

    const auto prices = GameServices::GetService<IItemPriceCalculator>();
    float price = 0;
    float tokens = 0;
    for (const Slot* slot : finished) {
        price += float(co_await prices->CalculateItemPrice(slot->timer->ItemId, slot->timer->ItemState));
        tokens += float(prices->CalculateItemTokens(slot->timer->ItemId));
    }
    ShowClaimAnimation(price, tokens);
}

void PawnShopUI::GiveUpClaim(const std::vector<Slot*>& claiming)
{
    for (Slot* slot : claiming)
        ShowFinished(*slot, SellTimer(slot->timer));
}

void PawnShopUI::ShowClaimAnimation(float itemPrice, float pawnToken)
{
    if (claimAnimView)
        claimAnimView->Play(itemPrice, pawnToken);
    else
        VNDebug::LogError("[PawnShopUI] ClaimAnimView is null.");
}

Task<> PawnShopUI::UpdateHurryAdButton()
{
    if (!hurryAdButton)
        co_return;

    const std::string discount = co_await HurryText("TimeDiscount");
    if (hurryAdTimeToReduceText)
        hurryAdTimeToReduceText->SetText(discount);
    const bool canShow = controller && co_await controller->CanShowAd(adLocation);
    // A sale is still running at the very moment that its countdown ends, and nothing asks again after that, so the
    // screen's own slots must show a sale counting down as well.
    const bool isCounting =
        std::ranges::any_of(slots, [](const Slot& slot) { return slot.state == SlotState::Counting && slot.timer; });
    hurryAdButton->SetInteractable(canShow && isCounting);
}

void PawnShopUI::OnHurryAdButtonClicked()
{
    if (controller)
        controller->ShowHurryAd(adLocation, std::bind_front(&PawnShopUI::OnHurryAdShown, model));
}

Task<> PawnShopUI::OnHurryAdShown(std::shared_ptr<IPawnShopModel> shop, bool finished)
{
    // Static, because a hurry that was earned is due also when the screen has closed.
    if (finished)
        co_await shop->HurryTimers();

    if (PawnShopUI* screen = Find<PawnShopUI>(); screen && screen->model == shop) {
        if (finished)
            screen->SyncTimers();
        screen->UpdateHurryAdButton();
    }
}

void PawnShopUI::OnAdBecomeAvailable(const OnAdBecomeAvailableSignal& signal)
{
    if (signal.AdLocation == adLocation)
        UpdateHurryAdButton();
}

void PawnShopUI::TryingToReconnectListener()
{
    if (!Scenes::IsLoadedOrLoading(ReconnectionScene))
        Scenes::Add(ReconnectionScene);
}

void PawnShopUI::ReconnectionFinishedListener()
{
    if (Scenes::IsLoadedOrLoading(ReconnectionScene))
        Scenes::Remove(ReconnectionScene);
}

} // namespace Zarvex

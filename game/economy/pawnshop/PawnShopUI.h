#pragma once

#include "engine/widgets/Button.h"
#include "game/core/ads/AdLoader.h"
#include "game/economy/inventory/InventoryItemUI.h"
#include "game/economy/pawnshop/ClaimAnimView.h"
#include "game/economy/pawnshop/PawnShopController.h"
#include "game/economy/pawnshop/SlotButtonUI.h"

namespace Zarvex {

/// The pawn shop screen: tap an item to put it on sale, and a finished slot to claim its money.
class PawnShopUI : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* slotsRoot MEMBER slotsRoot REQUIRED)
    Q_PROPERTY(QQmlComponent* slotTemplate MEMBER slotTemplate REQUIRED)
    Q_PROPERTY(QObject* inventoryRoot MEMBER inventoryRoot REQUIRED)
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER cellTemplate REQUIRED)
    Q_PROPERTY(Engine::Button* claimAllButton MEMBER claimAllButton)
    Q_PROPERTY(Engine::Button* hurryAdButton MEMBER hurryAdButton)
    Q_PROPERTY(Engine::Label* hurryAdTimeToReduceText MEMBER hurryAdTimeToReduceText)
    Q_PROPERTY(Zarvex::ClaimAnimView* claimAnimView MEMBER claimAnimView)
    /// True once the inventory has been read.
    Q_PROPERTY(bool isStocked MEMBER isStocked NOTIFY isStockedChanged)

public:
    /// Whether the remote configuration switches the hurry by video on.
    static bool IsHurryOffered();

    Q_INVOKABLE void BackButtonSound() const;

Q_SIGNALS:
    void isStockedChanged();

private:
    /// Reserved and Claiming slots wait for the server, and only its answer moves them on.
    enum class SlotState { Empty, Reserved, Counting, Finished, Claiming };

    struct Slot {
        QPointer<SlotButtonUI> button;
        SlotState state = SlotState::Empty;
        SellTimer timer;
    };

    void Awake() override;
    void Start() override { Fill(); }
    /// Nothing else would close the reconnection pop-up.
    void OnDestroy() override { ReconnectionFinishedListener(); }

    Task<> Fill();
    Task<> InitInventory();
    Task<> InitSlotButtons();
    Task<> SyncTimers();
    Slot* SlotAt(int index);
    Slot& SlotOf(const SlotButtonUI* button);
    std::string ThumbnailOf(const std::string& itemId) const;

    void ShowCounting(Slot& slot, const SellTimer& timer);
    void ShowFinished(Slot& slot, const SellTimer& timer);
    void SetState(Slot& slot, SlotState state);

    void OnInventoryItemClicked(InventoryItemUI* cell);
    Task<> CloseGapsWhenIdle(int sale);
    void OnItemsWereSuccessfullySold(const SaleBatch& sold);
    void OnFinishTimer(SlotButtonUI* button, const SellTimer& timer);

    void OnSlotButtonClicked(SlotButtonUI* button);
    Task<> ClaimItem(Slot* slot);
    Task<> ClaimAllItems();
    Task<> BeginClaim(std::vector<Slot*> finished);
    void GiveUpClaim(const std::vector<Slot*>& claiming);
    void ShowClaimAnimation(float itemPrice, float pawnToken);

    Task<> UpdateHurryAdButton();
    void OnHurryAdButtonClicked();
    static Task<> OnHurryAdShown(std::shared_ptr<IPawnShopModel> shop, bool finished);
    void OnAdBecomeAvailable(const OnAdBecomeAvailableSignal& signal);

    void TryingToReconnectListener();
    void ReconnectionFinishedListener();

    SceneObject slotsRoot;
    QPointer<Template> slotTemplate;
    SceneObject inventoryRoot;
    QPointer<Template> cellTemplate;
    QPointer<Button> claimAllButton;
    QPointer<Button> hurryAdButton;
    QPointer<Label> hurryAdTimeToReduceText;
    QPointer<ClaimAnimView> claimAnimView;
    bool isStocked = false;

    QPointer<IPawnShopController> controller;
    /// Held, because the controller's scene may go before this one.
    std::shared_ptr<IPawnShopModel> model;
    /// Filled once, so pointers into it stay valid. A slot's position is its index for the model.
    std::vector<Slot> slots;
    /// Sold cells that still hold their places, and the count of sales that tells when the selling has paused.
    std::vector<QPointer<InventoryItemUI>> soldCells;
    int sales = 0;
    const AdLocation adLocation = AdLoader::HurryLocation();
};

} // namespace Zarvex

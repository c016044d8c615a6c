/*
 * Turns the stock lines that a scene declares into the tutorial's inventory and shop model, then
 * plays the lesson over them. Awake builds both before the base class wakes, so the overridden
 * accessors already return them by then. The finish signal stores the next step and stops the
 * timeline, and destruction empties the model.
 */
#include "game/tutorial/pawnshop/OfflinePawnShopController.h"

#include "game/core/onboarding/OnboardingDAO.h"
#include "game/economy/pawnshop/HurryAdPopups.h"
#include "game/tutorial/pawnshop/OfflinePawnShopModel.h"

namespace Zarvex {

constexpr int LessonDelayMilliseconds = 100;

void OfflinePawnShopController::Awake()
{
    std::vector<OfflineInventoryItem> items;
    for (const OfflineStock* line : InventoryItems)
        items.push_back({line->itemId.toStdString(), line->quantity, ParseItemQualityState(line->state.toStdString())});

    const auto dispatcher = GameServices::GetService<SignalDispatcher>();
    const auto inventory = std::make_shared<OfflineInventoryModel>(std::move(items));
    inventoryModel = inventory;
    model = std::make_shared<OfflinePawnShopModel>(dispatcher, inventory);
    dispatcher->AddListener<OnPawnShopOnboardingFinishSignal>(this,
                                                              &OfflinePawnShopController::PawnShopOnboardingFinished);
    IPawnShopController::Awake();
}

void OfflinePawnShopController::OnDestroy()
{
    IPawnShopController::OnDestroy();
    // A batch that is still open must not report to the next lesson.
    if (model)
        model->Init();
}

Task<> OfflinePawnShopController::PlayLesson()
{
    co_await Milliseconds(LessonDelayMilliseconds);
    playableDirector->Play();
}

Task<> OfflinePawnShopController::ShowHurryAd(AdLocation adLocation, std::function<void(bool)> onHurryAdShown)
{
    // This asks whether a timer is running, not whether a video is ready. With none running, no
    // popup opens and the callback gets false. The callback comes right after the popup's scene is
    // requested, without waiting for the player's answer.
    const bool canHurry = co_await CanShowAd(adLocation);
    if (canHurry)
        Scenes::Add(HurryAdConfirmationPopup::SceneName);
    if (onHurryAdShown)
        onHurryAdShown(canHurry);
}

void OfflinePawnShopController::PawnShopOnboardingFinished()
{
    OnboardingDAO().SetCurrentStep(OnboardingSteps::SecondAuction);
    playableDirector->Stop();
}

} // namespace Zarvex

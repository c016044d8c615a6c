/*
 * Provides the pawn shop screen with its model, inventory and rewarded videos. The base registers
 * itself as the current controller on Awake and withdraws on destruction if it is still the one
 * registered. The real controller keeps no state: it fetches the services on every call.
 */
#include "game/economy/pawnshop/PawnShopController.h"

#include "game/core/ads/AdLoader.h"
#include "game/core/player/InventoryModel.h"
#include "game/economy/pawnshop/HurryAdPopups.h"

namespace TZarvex::PawnShop {

void IPawnShopController::Awake()
{
    // The scene owns the behaviour.
    GameServices::RegisterService<IPawnShopController>({this, [](IPawnShopController*) {}});
}

void IPawnShopController::OnDestroy()
{
    // The other kind of controller may have taken over already.
    if (GameServices::GetService<IPawnShopController>().get() == this)
        GameServices::RegisterService<IPawnShopController>(nullptr);
}

} // namespace TZarvex::PawnShop

namespace Zarvex {
namespace PawnShop {

std::shared_ptr<IInventoryModel> PawnShopController::InventoryModel() const
{
    return GameServices::GetService<IInventoryModel>();
}

std::shared_ptr<IPawnShopModel> PawnShopController::Model() const
{
    return GameServices::GetService<IPawnShopModel>();
}

Task<bool> PawnShopController::CanShowAd(AdLocation adLocation)
{
    // The ads service is asked only if a sale is still running, as there is nothing to shorten
    // otherwise.
    co_return co_await Model()->HasRunningTimers() &&
        GameServices::GetService<IAdsService>()->CanShowVideoAd(adLocation);
}

Task<> PawnShopController::ShowHurryAd(AdLocation adLocation, std::function<void(bool)> onHurryAdShown)
{
    // The callback is captured by value because the video can end after this task has finished.
    // The controller is not captured, so the lambda does not need it to be alive.
    GameServices::GetService<IAdsService>()->ShowRewardedVideo(adLocation, [onHurryAdShown](bool finished) {
        AdLoader::RequestAds();
        Scenes::Add(finished ? HurryAdConfirmationPopup::SceneName : HurryAdFailurePopup::SceneName);
        if (onHurryAdShown)
            onHurryAdShown(finished);
    });
    // The task ends once the video has been requested; awaiting it says nothing about the outcome,
    // which comes through the callback.
    co_return;
}

} // namespace PawnShop
} // namespace Zarvex

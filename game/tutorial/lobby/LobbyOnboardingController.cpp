/*
 * Decides what the lobby does about the tutorial. A player who has finished it goes straight to
 * online currencies and prices; otherwise the stored step picks what to run. PlayOffline plays a
 * timeline on the tutorial's own currency and prices, while EndOfOnboarding goes online before it
 * plays the last one.
 */
#include "game/tutorial/lobby/LobbyOnboardingController.h"

#include "game/core/onboarding/CurrencyDaoOffline.h"
#include "game/core/onboarding/OnboardingAnalytics.h"
#include "game/core/player/CurrencyModel.h"
#include "game/economy/prices/ItemPriceCalculator.h"

namespace Zarvex::Onboarding {
namespace {

void GoOnline()
{
    GameServices::GetService<CurrencyModel>()->SwitchToOnlineDao();
    GameServices::GetService<IItemPriceCalculator>()->SwitchToOnlineDao();
}

} // namespace

void LobbyOnboardingController::RunLobbyOnboarding()
{
    if (dao.HasFinishedOnboarding())
        return GoOnline();

    switch (const OnboardingSteps step = dao.GetCurrentStep()) {
    case OnboardingSteps::FirstAuction:
        StartAuctionOnboarding();
        break;
    case OnboardingSteps::PawnShop:
        StartPawnShopOnboarding();
        break;
    case OnboardingSteps::SecondAuction:
        EndOfOnboarding();
        break;
    default:
        throw std::out_of_range(fmt::format("The tutorial has no step {}", int(step)));
    }
}

Task<> LobbyOnboardingController::EndOfOnboarding()
{
    OnboardingAnalytics::TriggerAction(OnboardingActions::ReturnToLobby);
    GoOnline();
    // The timeline is awaited only after the tutorial is stored as finished, so a player who
    // leaves while it plays is not sent through this step again.
    const Task<> playing = PlayToEnd(thirdTimeline);
    dao.FinishOnboarding();
    co_await playing;
}

void LobbyOnboardingController::UpdateCurrencyModelOffline(int softCurrency)
{
    GameServices::GetService<SignalDispatcher>()->Dispatch(
        OnCurrencyOfflineSetValuesSignal{.currencyValues = {{"softCurrency", softCurrency}}});
}

Task<> LobbyOnboardingController::PlayOffline(Timeline* timeline, int softCurrency)
{
    // The currency and both switches come before the timeline, so its first clip already runs on
    // offline values.
    UpdateCurrencyModelOffline(softCurrency);
    GameServices::GetService<CurrencyModel>()->SwitchToOfflineDao();
    GameServices::GetService<IItemPriceCalculator>()->SwitchToOfflineDao(
        OfflineConfig::Load(offlineConfig.toStdString()));
    co_await PlayToEnd(timeline);
}

Task<> LobbyOnboardingController::PlayToEnd(Timeline* timeline)
{
    timeline->Play();
    // A paused timeline has not ended, so both states must be false.
    co_await Until([timeline] { return !timeline->IsPlaying() && !timeline->IsPaused(); });
    co_await NextFrame();
}

} // namespace Zarvex::Onboarding

/*
 * Runs the tutorial's auction on a room in memory, built from the lots that the scene declares.
 * Once the room has its lots and a short delay has passed, the auction is set to play and the
 * timeline starts. Bids are reported to the onboarding analytics on the way.
 */
#include "game/auction/offline/OfflineAuctionController.h"

#include "game/auction/offline/AuctionRoomOffline.h"
#include "game/auction/protocol/Protocol.h"
#include "game/core/onboarding/OnboardingAnalytics.h"
#include "game/core/onboarding/OnboardingDAO.h"

namespace Zarvex {
namespace {

constexpr double StartDelay = 2;

} // namespace

OfflineAuctionController* OfflineAuctionController::GetOfflineInstance()
{
    // The cast also yields null when the current instance is an ordinary controller.
    return qobject_cast<OfflineAuctionController*>(GetInstance());
}

void OfflineAuctionController::Awake()
{
    AuctionController::Awake();
    // Uses `room` and `roomOffline`, so the base's set-up has to come first.
    StartWhenReady();
    const auto dispatcher = GameServices::GetService<SignalDispatcher>();
    dispatcher->AddListener<OnBidButtonClicked>(this, &OfflineAuctionController::ReportBid);
    dispatcher->AddListener<OnBidButtonClickedWithoutMoney>(this, &OfflineAuctionController::ReportBidWithoutMoney);
}

bool OfflineAuctionController::ConnectToAuctionRoom(const std::shared_ptr<AuctionConnectionService>&)
{
    std::vector<OfflineLotConfig> lots;
    for (const OfflineLot* lot : offlineLots)
        lots.push_back(lot->ToConfig());

    const auto offlineRoom = std::make_shared<AuctionRoomOffline>(std::move(lots));
    // Both pointers share one object: `room` is the player's side of it, `roomOffline` the
    // server's.
    room = offlineRoom;
    roomOffline = offlineRoom;
    return true;
}

Task<> OfflineAuctionController::StartWhenReady()
{
    co_await room->Connect("city");
    co_await Seconds(StartDelay);
    roomOffline->SetAuctionStatus(Protocol::Play);
    // The pointer is null if the scene names no timeline or it was destroyed during the delay.
    if (playableDirector)
        playableDirector->Play();
}

void OfflineAuctionController::ReportBid()
{
    // The exchange clears the flag, so one bid counts as the required step and later ones as
    // optional.
    if (std::exchange(waitingForPlayerBid, false))
        OnboardingAnalytics::TriggerAction(OnboardingActions::Bid);
    else
        OnboardingAnalytics::TriggerOptionalAction(OnboardingActions::Bid);
}

void OfflineAuctionController::ReportBidWithoutMoney()
{
    OnboardingAnalytics::TriggerOptionalAction(OnboardingActions::BidWithNoMoney);
}

void OfflineAuctionController::LogMatchFinished()
{
    OnboardingDAO().SetCurrentStep(OnboardingSteps::PawnShop);
}

} // namespace Zarvex

/*
 * Lets the auctioneer speak, sound and move as the auction's signals come in. Enabling plays the
 * entrance and starts listening, and after a pause the first tease names the price to bid. The
 * handlers then choose messages, sounds and animation triggers, and `auctioneerFeverStarted`
 * remembers a running countdown for the next bid to break off.
 */
#include "game/auction/screens/auctioneer/AuctioneerController.h"

#include "game/core/audio/Sounds.h"
#include "game/core/text/Text.h"
#include "modules/localization/Localization.h"

namespace Zarvex {

constexpr float FirstBidDelay = 2;
constexpr float PriceUpSoundDelay = 0.5f;

void AuctioneerController::OnEnable()
{
    animator = Get<Animator>();
    Say("AuctioneerStartMessage");
    animator->SetTrigger("AuctioneerEnter");
    animator->SetTrigger("InputExit");
    // Not awaited, so listening begins without waiting out the delay.
    FirstBid();

    ListenWhileEnabled<OnChangeBidValueSignal>(this, &AuctioneerController::OnBidValueChanged);
    ListenWhileEnabled<OnLotStartedSignal>(this, &AuctioneerController::OnLotStarted);
    ListenWhileEnabled<OnLotFinishedSignal>(this, &AuctioneerController::OnLotFinished);
    ListenWhileEnabled<OnChangeCountdownSignal>(this, &AuctioneerController::OnCountdownChanged);
}

Task<> AuctioneerController::FirstBid()
{
    co_await Seconds(FirstBidDelay);
    Tease();
    animator->SetTrigger("AuctioneerInput");
}

Task<> AuctioneerController::PriceUpSound()
{
    co_await Seconds(PriceUpSoundDelay);
    PlaySound("loc_storage_auctioneer_priceup");
}

void AuctioneerController::OnLotStarted()
{
    Tease();
    PlaySound("loc_storage_auctioneer_initial_offer");
}

void AuctioneerController::OnBidValueChanged()
{
    // The exchange clears the flag, so a second bid in a row does not trigger the idle animation
    // again.
    if (std::exchange(auctioneerFeverStarted, false))
        animator->SetTrigger("AuctioneerIdle");
    PriceUpSound();
    Tease();
    animator->SetTrigger("InputExit");
    animator->SetTrigger("AuctioneerInput");
}

void AuctioneerController::OnCountdownChanged(const OnChangeCountdownSignal& signal)
{
    // A count of 0 just clears the flag, and one above 2 sets it without a message.
    auctioneerFeverStarted = signal.Dole > 0;
    if (signal.Dole == 1) {
        PlaySound("loc_storage_auctioneer_once");
        Say("AuctioneerGoingOnceMessage");
        animator->SetTrigger("InputEnter");
        animator->SetTrigger("CountdownOne");
    } else if (signal.Dole == 2) {
        PlaySound("loc_storage_auctioneer_twice");
        Say("AuctioneerGoingTwiceMessage");
        animator->SetTrigger("CountdownTwo");
    }
}

void AuctioneerController::OnLotFinished(const OnLotFinishedSignal& signal)
{
    PlaySound("loc_storage_auctioneer_sold");
    Say(signal.WinnerName.empty() ? "AuctioneerNoBidsMessage" : "AuctioneerLotFinishedMessage", signal.WinnerName);
    animator->SetTrigger("ShowWinner");
}

void AuctioneerController::Say(const std::string& key, std::string_view value)
{
    valueTxt->SetText(ReplaceAll(Localization::Get(key), "{VALUE}", value));
}

void AuctioneerController::Tease()
{
    // Asks the room at the time of the call, so the text names the next price and not the bid just
    // made.
    Say("AuctioneerTeaseMessage", std::to_string(Room().GetNextBidValue()));
}

} // namespace Zarvex

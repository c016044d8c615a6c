/*
 * Works out whether the local player may bid, and shows it by enabling or disabling the button.
 * Each change of bid owner leads to UpdateBidButton, which stores the status that the press
 * handler later reads. A click only dispatches a signal; nothing here changes the bid or the
 * money.
 */
#include "game/auction/screens/bidding/BidButtonUI.h"

#include "game/core/audio/Sounds.h"

namespace Zarvex {

void BidButtonUI::Awake()
{
    button = Get<Button>();
    button->OnClick.Add(this, &BidButtonUI::OnButtonClicked);
    // Bound to the press and not to the click, because the button is not interactable in the very
    // states that need explaining.
    button->OnPointerDown.Add(this, &BidButtonUI::ExplainRefusal);
}

void BidButtonUI::OnEnable()
{
    ListenWhileEnabled<OnChangeBidOwnerSignal>(this, &BidButtonUI::OnBidOwnerChanged);
    ListenWhileEnabled<OnLotFinishedSignal>(this, &BidButtonUI::OnLotFinished);
}

void BidButtonUI::UpdateBidButton(const std::string& bidOwner)
{
    const PlayerData player = Room().GetLocalPlayerData();
    // Ownership is tested before money, so a leading player who cannot afford the next bid still
    // gets AlreadyOwn. Otherwise, money equal to the next bid is enough: 100 against 100 gives
    // CanBid.
    if (bidOwner == player.PlayerId)
        buttonStatus = AlreadyOwn;
    else
        buttonStatus = player.Money < Room().GetNextBidValue() ? NoMoney : CanBid;

    button->SetInteractable(buttonStatus == CanBid);
    Q_EMIT buttonStatusChanged();
}

void BidButtonUI::OnButtonClicked()
{
    PlaySound(ButtonSound);
    dispatcher->Dispatch<OnBidButtonClicked>();
}

void BidButtonUI::ExplainRefusal()
{
    if (buttonStatus != CanBid && auctionUiAnimator)
        auctionUiAnimator->SetTrigger(buttonStatus == AlreadyOwn ? "Winning" : "NotMoney");
    if (buttonStatus == NoMoney)
        dispatcher->Dispatch<OnBidButtonClickedWithoutMoney>();
}

} // namespace Zarvex

/*
 * Keeps two labels in step with the room: the current bid, and the price of the next one.
 */
#include "game/auction/screens/bidding/BidValueUI.h"

#include "game/core/text/Text.h"

namespace Zarvex {

void BidValueUI::OnEnable()
{
    ListenWhileEnabled<OnChangeBidValueSignal>(this, &BidValueUI::OnBidValueChanged);
    ListenWhileEnabled<OnLotStartedSignal>(this, &BidValueUI::ResetBidValueText);
    // Bids may have changed while this was disabled and not listening, so the labels are read
    // afresh.
    ResetBidValueText();
}

void BidValueUI::SetBidValue(int bidValue)
{
    bidValueTxt->SetText(std::to_string(bidValue));
    // The next price is asked of the room and not derived from bidValue.
    nextBidTxt->SetText(MoneyText(Room().GetNextBidValue()));
}

} // namespace Zarvex

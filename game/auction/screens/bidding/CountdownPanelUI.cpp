/*
 * Subscribes the countdown label to count changes and to the lot's end, for as long as it is
 * enabled.
 */
#include "game/auction/screens/bidding/CountdownPanelUI.h"

namespace Zarvex {

void CountdownPanelUI::OnEnable()
{
    ListenWhileEnabled<OnChangeCountdownSignal>(this, &CountdownPanelUI::OnCountdownChanged);
    ListenWhileEnabled<OnLotFinishedSignal>(this, &CountdownPanelUI::OnLotFinished);
}

} // namespace Zarvex

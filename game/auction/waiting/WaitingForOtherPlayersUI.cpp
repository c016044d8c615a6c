/*
 * Dismisses itself at once when the auction is already past waiting; otherwise it listens for the
 * start signal, sees the animation through and then goes.
 */
#include "game/auction/waiting/WaitingForOtherPlayersUI.h"

#include "engine/animation/Animator.h"
#include "game/auction/match/AuctionController.h"

namespace Zarvex {

void WaitingForOtherPlayersUI::Start()
{
    const auto room = AuctionController::CurrentRoom();
    if (!room)
        return;

    if (room->GetAuctionStatus() != AuctionStatus::WAITING)
        return Dismiss();
    GameServices::GetService<SignalDispatcher>()->AddListener<OnAuctionStartedSignal>(
        this, &WaitingForOtherPlayersUI::OnAuctionStarted);
}

Task<> WaitingForOtherPlayersUI::OnAuctionStarted()
{
    Animator* anim = Get<Animator>();
    anim->SetBool("Started", true);
    // The clip's length is read only once "Ready" is the current state, since earlier it would
    // belong to another clip.
    co_await Until([anim] { return anim->CurrentState() == "Ready"; });
    co_await Seconds(anim->CurrentClipLength());
    Dismiss();
}

void WaitingForOtherPlayersUI::Dismiss()
{
    isOver = true;
    Object().Destroy();
}

} // namespace Zarvex

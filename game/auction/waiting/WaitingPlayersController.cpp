/*
 * Passes the number of rivals to the animator on each frame while there is a room, and on cancel
 * leaves that room before routing back to initialization.
 */
#include "game/auction/waiting/WaitingPlayersController.h"

#include "game/auction/match/AuctionController.h"
#include "game/core/flow/RouterService.h"

namespace Zarvex {

void WaitingPlayersController::Awake()
{
    cancelButton->OnClick.Add(this, &WaitingPlayersController::OnCancelClicked);
}

void WaitingPlayersController::Update()
{
    const auto room = AuctionController::CurrentRoom();
    if (!room)
        return;

    // Counted afresh each frame, so no signal is needed here when the number changes.
    const std::size_t enemies = room->GetEnemiesData().size();
    Log::Info("enemies: {}", enemies);
    myAnimator->SetFloat("Trucks", float(enemies));
}

void WaitingPlayersController::OnCancelClicked()
{
    const auto room = AuctionController::CurrentRoom();
    if (!room)
        return;

    room->LeaveRoom();
    GameServices::GetService<RouterService>()->OpenRouter(RoutingSource::Initialization);
}

} // namespace Zarvex

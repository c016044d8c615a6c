/*
 * Plays a sound when the bid screen wakes; when a lot finishes, it triggers the leaving animation,
 * waits, and only then removes the scene.
 */
#include "game/auction/screens/bidding/AuctionUIController.h"

#include "engine/animation/Animator.h"
#include "game/core/audio/Sounds.h"

namespace Zarvex {

void AuctionUIController::Awake()
{
    dispatcher->AddListener<OnLotFinishedSignal>(this, &AuctionUIController::UnloadUIScene);
    PlaySound("sfx_gameplay_swip");
}

Task<> AuctionUIController::UnloadUIScene()
{
    Get<Animator>()->SetTrigger("ShowOff");
    // Removing the scene at once would take the ShowOff animation away with it.
    co_await Seconds(unloadSceneDelay);
    Scenes::Remove("AuctionUI");
}

} // namespace Zarvex

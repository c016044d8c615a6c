/*
 * Turns the clips of a tutorial timeline into events of an offline auction. Some clips act on the
 * room in place of a server: their assets give RoomBehaviour a function and the clip's number. The
 * others stop the timeline until a signal from the dispatcher shows that the player has acted.
 * Each CreateBehaviour makes a new behaviour, and the waiting ones are given the timeline that
 * they pause.
 */
#include "game/tutorial/clips/AuctionClips.h"

#include "framework/signals/WaitForSignal.h"
#include "game/auction/offline/OfflineAuctionController.h"
#include "game/auction/protocol/Protocol.h"
#include "game/tutorial/clips/HoldingBehaviour.h"

namespace Zarvex::Onboarding {
namespace {

// Stands in for a lot index, because the dole's clip holds an amount and no lot. Real indexes
// start at 0, so the two cannot clash.
constexpr int CurrentLot = -1;

/// Plays the server's part in the offline room, with the one number that its clip holds.
class RoomBehaviour : public ClipBehaviour {
public:
    using Move = void (*)(OfflineAuctionController& auction, int value);

    RoomBehaviour(Move onStart, int authored) : move(onStart), value(authored) {}

private:
    void OnPlay() override
    {
        // Without an offline auction the clip passes with no effect.
        if (OfflineAuctionController* auction = OfflineAuctionController::GetOfflineInstance())
            move(*auction, value);
    }

    const Move move;
    const int value;
};

void OnLotStart(OfflineAuctionController& auction, int lotIndex)
{
    // Both states are set in this order within one call, so the lot passes through INSPECT on its
    // way to PLAY.
    auction.RoomOffline()->SetLotStatus(LotStatus::INSPECT, lotIndex);
    auction.RoomOffline()->SetLotStatus(LotStatus::PLAY, lotIndex);
}

void OnLotFinish(OfflineAuctionController& auction, int lotIndex)
{
    auction.RoomOffline()->SetLotStatus(LotStatus::FINISHED, lotIndex);
    // Indexes count from 0: with 3 lots, finishing lot 2 also ends the auction, while finishing
    // lot 1 does not.
    if (lotIndex >= auction.Room()->GetLotCount() - 1)
        auction.RoomOffline()->SetAuctionStatus(Protocol::RewardsSent);
}

void EnemyBid(OfflineAuctionController& auction, int enemyIndex)
{
    auction.RoomOffline()->SetEnemyBid(enemyIndex);
}

void Dole(OfflineAuctionController& auction, int dole)
{
    auction.RoomOffline()->SetLotDole(dole, CurrentLot);
}

// Stops the timeline until the player presses the bid button. The clip is passed over when it has
// been answered before, when there is no auction, or when the player already owns the current lot.
struct PlayerBidBehaviour : HoldingBehaviour {
    using HoldingBehaviour::HoldingBehaviour;

    void OnPlay() override
    {
        OfflineAuctionController* auction = OfflineAuctionController::GetOfflineInstance();
        // The null test has to come before the ownership test, which uses the auction.
        if (alreadyPlayed || !auction ||
            auction->Room()->IsLotOwnedByLocalPlayer(auction->Room()->GetCurrentLotIndex()))
            return;

        auction->SetWaitingForPlayerBid();
        timeline.Pause();
        dispatcher->AddListener<OnBidButtonClicked>(this, &PlayerBidBehaviour::PlayerBid);
    }

    void PlayerBid()
    {
        timeline.Resume();
        // Without the removal, a later press would resume a timeline that another clip may have
        // paused.
        dispatcher->RemoveListener<OnBidButtonClicked>(this, &PlayerBidBehaviour::PlayerBid);
        alreadyPlayed = true;
    }

    bool alreadyPlayed = false;
};

// Pauses the timeline until the collecting of a lot begins, once for each behaviour.
struct WaitLotCollectStartBehaviour : HoldingBehaviour {
    using HoldingBehaviour::HoldingBehaviour;

    void OnPlay() override
    {
        // The flag is set before the wait begins, so a clip that is entered again meanwhile starts
        // no second wait.
        if (!std::exchange(wasTriggered, true))
            WaitForCollectStart();
    }

    Task<> WaitForCollectStart()
    {
        timeline.Pause();
        co_await WaitForSignal<OnLotCollectStart>(dispatcher);
        timeline.Resume();
    }

    bool wasTriggered = false;
};

// Waits in the same manner for an item to be collected, but its release also reports the
// CollectItems action.
struct WaitCollectItemBehaviour : HoldingBehaviour {
    using HoldingBehaviour::HoldingBehaviour;

    void OnPlay() override
    {
        if (!std::exchange(wasTriggered, true))
            WaitForCollectItem();
    }

    Task<> WaitForCollectItem()
    {
        Hold();
        co_await WaitForSignal<OnCollectItemSignal>(dispatcher);
        ReleaseAndReport(OnboardingActions::CollectItems);
    }

    bool wasTriggered = false;
};

} // namespace

// The timeline goes unused, since a move in the room does not pause it.
std::unique_ptr<ClipBehaviour> LotStartPlayableAsset::CreateBehaviour(Timeline&)
{
    return std::make_unique<RoomBehaviour>(OnLotStart, lotIndex);
}

std::unique_ptr<ClipBehaviour> LotFinishPlayableAsset::CreateBehaviour(Timeline&)
{
    return std::make_unique<RoomBehaviour>(OnLotFinish, lotIndex);
}

std::unique_ptr<ClipBehaviour> EnemyBidPlayableAsset::CreateBehaviour(Timeline&)
{
    return std::make_unique<RoomBehaviour>(EnemyBid, enemyIndex);
}

std::unique_ptr<ClipBehaviour> DolePlayableAsset::CreateBehaviour(Timeline&)
{
    return std::make_unique<RoomBehaviour>(Dole, dole);
}

// Passes the timeline on, as the behaviour has to pause and resume it.
std::unique_ptr<ClipBehaviour> PlayerBidPlayableAsset::CreateBehaviour(Timeline& timeline)
{
    return std::make_unique<PlayerBidBehaviour>(timeline);
}

std::unique_ptr<ClipBehaviour> WaitLotCollectStartAsset::CreateBehaviour(Timeline& timeline)
{
    return std::make_unique<WaitLotCollectStartBehaviour>(timeline);
}

std::unique_ptr<ClipBehaviour> WaitCollectItemAsset::CreateBehaviour(Timeline& timeline)
{
    return std::make_unique<WaitCollectItemBehaviour>(timeline);
}

} // namespace Zarvex::Onboarding

/*
 * Drives auctions by watching the game's state between steps and tapping when it is ready. Waits
 * look at the current room for the bidding, and at the storage units in the scene for the
 * collecting. Both can be absent while scenes change, so the wait conditions allow for that, while
 * Room throws.
 */
#include "tests/harness/game/AuctionHarness.h"

#include "engine/testing/Inspection.h"
#include "engine/world/BoxCollider.h"
#include "game/auction/match/AuctionController.h"
#include "game/auction/yard/StorageDisplay.h"

using namespace Zarvex;

namespace {

constexpr double LongestAuction = 400;

// The test for emptiness passes over a unit that is still marked as collecting after its last prop
// has gone. Null means that nothing is left to collect at the moment.
StorageDisplay* UnitBeingCollected()
{
    for (StorageDisplay* unit : FindAll<StorageDisplay>()) {
        if (unit->collecting && !unit->IsEmpty())
            return unit;
    }
    return nullptr;
}

std::optional<QPointF> PointOfAProp(const StorageDisplay& unit)
{
    for (const BoxCollider* collider : unit.Object().GetAllInChildren<BoxCollider>()) {
        if (const auto point = collider->IsEnabled() ? Inspection::TapPoint(collider->Object()) : std::nullopt)
            return point;
    }
    return std::nullopt;
}

} // namespace

void AuctionHarness::JoinAuction()
{
    Tap("playButton");
    Tap("cityPlayButton");
    StepUntilScene("GameScene");
}

IAuctionRoom& AuctionHarness::Room()
{
    if (const auto room = AuctionController::CurrentRoom())
        return *room;
    throw std::runtime_error("No auction is on the screen");
}

void AuctionHarness::StepUntilLot(int lotIndex, LotStatus status)
{
    const auto isReached = [&] {
        const auto room = AuctionController::CurrentRoom();
        // Pairs compare by lot first and status second, so a wait for lot 0 in PLAY also ends if
        // lot 1 has begun. A short status cannot be missed between two steps. This needs the
        // statuses to be declared in the order of play.
        return room &&
               std::pair(room->GetCurrentLotIndex(), room->GetCurrentLotStatus()) >= std::pair(lotIndex, status);
    };
    StepUntil(isReached, LongestAuction);
}

void AuctionHarness::TakeTheLead(int lotIndex)
{
    StepUntilLot(lotIndex, LotStatus::PLAY);
    Tap("bidButton");
    StepUntil([&] { return Room().IsLotOwnedByLocalPlayer(lotIndex); }, 1);
}

int AuctionHarness::CollectByHand()
{
    StepUntil(UnitBeingCollected, LongestAuction);
    // Keeps hold of this unit, because the search stops finding it once it is empty, which is just
    // what the loop waits for.
    const StorageDisplay& unit = *UnitBeingCollected();
    int taps = 0;
    for (StepFor(1); !unit.IsEmpty(); ++taps) {
        // Props may be out of reach for a moment. No step lies between this wait and the tap, so
        // the second search finds a point as well.
        StepUntil([&] { return PointOfAProp(unit).has_value(); }, 5);
        Tap(*PointOfAProp(unit));
        Step(2);
    }
    return taps;
}

void AuctionHarness::FinishAuction()
{
    const auto hasResults = [] { return Scenes::IsLoaded("ResultsScene"); };
    while (!hasResults()) {
        StepUntil([&] { return hasResults() || UnitBeingCollected(); }, LongestAuction);
        if (!hasResults()) {
            Tap("skipCollectButton");
            // Waits for the screen to go, so that the next round does not take the same collecting
            // for a new one. A player who won no lot goes straight to the results.
            StepUntilGone("CollectUI");
        }
    }
    Tap("resultsOkButton");
    StepUntilScene("LobbyUI");
}

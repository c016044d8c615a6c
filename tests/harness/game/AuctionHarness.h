#pragma once

#include "game/auction/room/IAuctionRoom.h"
#include "tests/harness/game/GameHarness.h"

/// The whole game, with the steps of an auction as a player takes them.
class AuctionHarness : public GameHarness {
public:
    /// From the lobby to the waiting room, in the city on show.
    void JoinAuction();
    /// Throws outside an auction scene.
    Zarvex::IAuctionRoom& Room();
    void StepUntilLot(int lotIndex, Zarvex::LotStatus status);
    /// Waits for the bidding on a lot, and bids until the player leads.
    void TakeTheLead(int lotIndex);
    /// Waits for the collecting of the next lot won, and taps its props one by one. Yields how many taps that took.
    int CollectByHand();
    /// Lets the auction run out, skips the collecting, and confirms the results.
    void FinishAuction();
};

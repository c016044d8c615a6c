#pragma once

#include "engine/testing/gtest/EngineTest.h"
#include "tests/harness/game/AuctionHarness.h"
#include "tests/harness/game/RandomPlayer.h"

/// A stretch of random play. LOCKERFRAY_SEED chooses it (1 unless set), and LOCKERFRAY_LONG makes it long.
class Soak : public Engine::HarnessTest<AuctionHarness> {
protected:
    Soak();
    void TearDown() override;

    /// Quits, and starts as somebody who has never played.
    void StartAsNewPlayer();
    /// Makes up for the money that random bids lose, and gives the pawn shop and the chests something to do.
    void GiveAllowance();
    /// Plays on as somebody who wants to get to the lobby's hub, without a restart. Throws at a dead end.
    void FindTheHub();
    /// From the hub: when the game keeps an auction that it could not rejoin, starts it again and finds the hub.
    void CatchUpWithAnAuctionLeftBehind();
    /// From the hub: the money, the trophies, the items and the sales on the screens are those of the server.
    void ExpectScreensToMatchServer();

    const bool isLong = qEnvironmentVariableIsSet("LOCKERFRAY_LONG");
    const std::uint32_t seed = qEnvironmentVariable("LOCKERFRAY_SEED", "1").toUInt();
    RandomPlayer player{*this, seed};
    /// The saved auction that the game was last started again for.
    std::string caughtUpWith;
};

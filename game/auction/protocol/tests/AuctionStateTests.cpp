/*
 * Pins down the exact bytes of a state patch and the ranking of players by profit.
 */
#include "engine/wire/Patch.h"
#include "game/auction/protocol/AuctionState.h"

#include <QByteArray>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Zarvex {
namespace {

TEST(AuctionState, ABidKeepsItsIndexesAndTypesOnTheWire)
{
    AuctionState before{.lots = {{}}};
    // The player is in both states, so the patch carries only the fields that change, not a new
    // player.
    before.players["a"];
    AuctionState after = before;
    after.lots[0] = {.bidValue = 300, .bidOwner = "a", .dole = 2, .status = "P"};
    after.players["a"] = {.lastBid = 300, .rank = 1};
    after.currentLot = 2;

    const std::string bytes = QByteArray::fromHex("0105 0100  0003 2c010000  0200 0100 61  0301 02  0700 0100 50  ff"
                                                  "0206 0100 0100 61  0403 2c010000  0901 01  ff"
                                                  "0302 02  ff")
                                  .toStdString();
    // Reordering a Fields() tuple or changing a member's type breaks this comparison.
    EXPECT_EQ(Wire::EncodePatch(before, after), bytes);
}

TEST(AuctionState, StandingsGoByProfitAndTiesKeepTheOrderOfArrival)
{
    // Reckless loses 400 and gains 200, which makes -200; careful gains 1. The lot worth 900 has
    // no owner and counts for nobody.
    AuctionState state{.lots = {{.bidValue = 500, .bidOwner = "reckless", .lotItemsPrice = 100},
                                {.bidValue = 100, .bidOwner = "reckless", .lotItemsPrice = 300},
                                {.bidValue = 100, .bidOwner = "careful", .lotItemsPrice = 101},
                                {.lotItemsPrice = 900}}};
    // With z ahead of a, a tie sorted by id would show.
    for (const char* id : {"reckless", "z", "a", "careful"})
        state.players[id];

    EXPECT_EQ(ProfitOf(state, "reckless"), -200);
    EXPECT_THAT(Standings(state), testing::ElementsAre("careful", "z", "a", "reckless"));
}

} // namespace
} // namespace Zarvex

/*
 * Plays auctions directly on the matchmaker and its Auction objects to check pace, money, payouts,
 * bots, trophies and the balance of the content. Time is simulated: the backend reads its clock
 * from the fixture, which moves it on by 250 ms before each tick. A typical test enters a room,
 * runs until some state is reached while bidding on the way, then compares the auction's state or
 * the stored player. The auction pointer leads into the matchmaker's rooms, so clearing them calls
 * for a new Enter.
 */
#include "server/rooms/Lots.h"
#include "server/rooms/Matchmaker.h"
#include "server/services/Identity.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Server {
namespace {

using namespace std::chrono_literals;
using Zarvex::LotState;

class AuctionRules : public testing::Test {
protected:
    void Enter(const std::string& city = "City01")
    {
        const auto [room, seat] = matchmaker.Reserve(userId, city, "char1");
        auction = &matchmaker.Find(room.id)->auction;
        // The auction knows the player by this session id, while the stored player goes by the
        // user id.
        me = seat.sessionId;
        auction->Connect(me);
    }

    void Step()
    {
        // The clock moves before the tick, so the tick sees the new time. Measured durations are
        // therefore multiples of 250 ms.
        now += 250ms;
        auction->Tick();
    }

    // The condition is checked before the first step, so one that already holds gives zero. It
    // runs once per step, which lets tests place bids inside it. The limit of one simulated hour
    // turns a stuck auction into a failure instead of an endless loop.
    Duration RunUntil(const std::function<bool()>& condition)
    {
        const Time start = now;
        while (!condition()) {
            if (now - start > 1h)
                throw std::runtime_error("The auction never got there");
            Step();
        }
        return now - start;
    }

    Duration RunToLot(const std::string& status)
    {
        // There are no lots at first, and Lot() would throw on the empty list.
        return RunUntil([&] { return !State().lots.empty() && Lot().status == status; });
    }

    /// Plays a whole auction, bidding up to a share of each lot's value as judged with some error.
    void Play(const std::string& city, double share)
    {
        // Drops the previous auction, which leaves the old pointer dangling until Enter sets it
        // again.
        matchmaker.rooms.clear();
        Enter(city);
        // Drawn once, so the error is the same for the whole auction. A share of 0.85 gives a
        // factor between about 0.72 and 0.98; with 0.8, a lot worth 1000 is bid on while the next
        // bid is at most 800.
        const double eye = share * backend.random.Between(0.85, 1.15);
        RunUntil([&] {
            // Repeated at each step because a ready sent too early does not count.
            auction->Ready(me);
            if (!State().lots.empty() && Lot().nextBidValue <= Lot().lotItemsPrice * eye)
                auction->Bid(me);
            return State().status == "REWARDS_SENT";
        });
    }

    void Reset(int money, int trophies = 0)
    {
        Player player = Player::New(userId, backend.content);
        player.AddTrophies(trophies, backend.content);
        // Set last, so the player has exactly this much whatever the fresh player or the trophies
        // brought along.
        player.currencies.softCurrency = money;
        backend.SavePlayer(player);
    }

    const Zarvex::AuctionState& State() const { return auction->State(); }
    const LotState& Lot() const { return State().lots.at(State().currentLot); }
    Player Me() const { return backend.LoadPlayer(userId); }

    // Members are initialised in this order, and it matters: the clock reads the time, and both
    // the matchmaker and the guest need the backend.
    Time now;
    Backend backend{Options{.clock = [this] { return now; }}};
    Matchmaker matchmaker{backend};
    std::string userId = CreateGuest(backend);
    Auction* auction = nullptr;
    std::string me;
};

TEST_F(AuctionRules, ALotKeepsThePaceThatTheScreensExpect)
{
    // With silent bots, only the test's own bids can move a lot.
    backend.switches.bots = BotPlay::NeverBid;
    Enter();
    auction->Ready(me);
    EXPECT_EQ(RunUntil([&] { return State().status == "PLAY"; }), 3s);
    EXPECT_EQ(State().players.size(), 4u);
    EXPECT_EQ(RunToLot("INSPECT"), 15s) << "a ready that comes too early does not count";

    // A bid during the inspection is ignored: the lot still has no owner when play begins.
    auction->Bid(me);
    EXPECT_EQ(RunToLot("PLAY"), 5s);
    EXPECT_EQ(Lot().bidOwner, "");
    EXPECT_EQ(RunUntil([&] { return Lot().dole == 1; }), 5s);

    // The first bid takes the lot at 150 and sets the dole back to 0. The second changes nothing,
    // as the player already leads; otherwise the lot would stand at 180.
    auction->Bid(me);
    auction->Bid(me);
    EXPECT_EQ(std::tuple(Lot().bidValue, Lot().nextBidValue, Lot().dole), std::tuple(150, 180, 0));
    EXPECT_EQ(State().players.Find(me)->lastBid, 150);
    EXPECT_EQ(RunToLot("FINISHED"), 6s);
    EXPECT_EQ(State().currentLot, 0);

    // The finished lot stays current until the next tick, which moves on to the next lot and
    // clears the last bids.
    Step();
    EXPECT_EQ(State().currentLot, 1);
    EXPECT_EQ(State().players.Find(me)->lastBid, 0);
    // Sent at the right moment, a ready shortens the wait before the inspection from 15 seconds to
    // a single tick.
    auction->Ready(me);
    EXPECT_EQ(RunToLot("INSPECT"), 250ms);
}

TEST_F(AuctionRules, MoneyCannotBeBidTwiceInOneAuctionOrAcrossTwo)
{
    backend.switches.bots = BotPlay::NeverBid;
    // Enough for two opening bids of 150 but not for three: 449 - 300 leaves 149, one short of the
    // third lot. That lot must end without an owner.
    Reset(449);
    Enter();
    RunToLot("PLAY");
    auction->Bid(me);
    // The first auction is still running with a bid in it, so a second seat is refused.
    EXPECT_THROW(matchmaker.Reserve(userId, "City01", "char1"), Refusal);

    RunUntil([&] {
        auction->Bid(me);
        return State().status == "REWARDS_SENT";
    });
    EXPECT_EQ(State().lots[2].bidOwner, "");
    EXPECT_EQ(Me().currencies.softCurrency, 149);
}

TEST_F(AuctionRules, AFailedPayoutChangesNothing)
{
    // Assigning the whole struct puts the switches not named here back to their defaults.
    backend.switches = {.failPayout = true, .bots = BotPlay::NeverBid};
    const Player before = Me();
    Enter();
    // Bidding at each step makes the player win lots, so there is something that the failed payout
    // could have charged or handed over.
    RunUntil([&] {
        auction->Bid(me);
        return State().status == "REWARDS_ERROR";
    });
    // The room stays for a minute after the error before it counts as over.
    EXPECT_EQ(RunUntil([&] { return auction->IsOver(); }), 60s);
    EXPECT_EQ(Me(), before);
}

TEST_F(AuctionRules, BotsToldToOutbidWinEveryLot)
{
    backend.switches.bots = BotPlay::AlwaysOutbid;
    // A share of 100 puts the player's limit at 85 times a lot's value or more, so an empty
    // storage means that the bots outbid even that.
    Play("City01", 100);
    EXPECT_TRUE(Me().storage.empty());
}

TEST_F(AuctionRules, InEveryCityCarefulBiddingPaysAndRecklessBiddingDoesNot)
{
    constexpr int Auctions = 40;
    for (const City& city : backend.content.cities) {
        // Plays the auctions one by one and averages the player's profit, as a single auction
        // depends too much on chance.
        const auto averageProfit = [&](double share) {
            int total = 0;
            for (int i = 0; i < Auctions; ++i) {
                // Each auction starts afresh with the city's maximum money and the trophies of the
                // last milestone, so earlier results do not carry over.
                Reset(city.maximumMoney, backend.content.milestones.back().trophies);
                Play(city.id, share);
                total += ProfitOf(State(), me);
            }
            return total / Auctions;
        };
        // Careful play must earn more than one bid step on average. With a share of 3 the player
        // pays up to about 2.5 to 3.5 times a lot's value and must lose.
        EXPECT_GT(averageProfit(0.85), city.bidStep) << city.id;
        EXPECT_LT(averageProfit(3), 0) << city.id;
    }
}

TEST_F(AuctionRules, ANewCarefulPlayerSellsAtOnceAndWithinFiveAuctionsOpensAChestAndMovesOn)
{
    constexpr int Players = 20;
    constexpr int QuickSaleSeconds = 60;
    const Content& content = backend.content;
    int soldQuickly = 0;
    int reached = 0;
    for (int i = 0; i < Players; ++i) {
        // Once per player, not per auction: money and trophies build up over the five auctions,
        // unlike in the test above.
        Reset(content.milestones.front().softCurrency);
        int tokens = 0;
        for (int played = 0; played < 5; ++played) {
            Play("City01", 0.85);
            Player player = Me();
            if (played == 0) {
                // The storage holds only what the first auction brought, and one item with a short
                // enough timer will do.
                soldQuickly += std::ranges::any_of(player.storage, [&](const Stack& stack) {
                    return content.GetItem(stack.itemId).pawnTimerSeconds <= QuickSaleSeconds;
                });
            }
            // The exchange empties the storage and hands its items to the loop. They are sold at
            // once for the full price, without the pawn shop's timers, so their tokens are added
            // up here by hand.
            for (const Stack& stack : std::exchange(player.storage, {})) {
                player.AddMoney(stack.quantity * content.Price(stack.itemId, stack.state));
                tokens += stack.quantity * content.GetItem(stack.itemId).pawnTokens;
            }
            backend.SavePlayer(player);
        }
        // Counts players who have gained a rank and collected enough tokens for at least one
        // chest.
        reached += Me().currencies.rank >= 1 && tokens >= content.game.pawnTokensToGacha;
    }
    // Careful bidding leaves some first auctions empty-handed; bidding up to a lot's worth seldom does.
    EXPECT_GE(soldQuickly, Players / 2);
    // Integer division makes this 13 of the 20 players; the check above asks for 10.
    EXPECT_GE(reached, Players * 2 / 3);
}

TEST_F(AuctionRules, BotsAreNamedToSuitTheirPortraits)
{
    const Content& content = backend.content;
    // Names and portraits vary between rooms, so one auction would show too little. Twelve rooms
    // with three bots each give 36 pairs to check.
    for (int auctionIndex = 0; auctionIndex < 12; ++auctionIndex) {
        matchmaker.rooms.clear();
        Enter();
        RunUntil([&] { return State().status == "PLAY"; });
        for (const auto& [sessionId, player] : State().players) {
            if (sessionId != me)
                EXPECT_THAT(content.botNamesByCharacter.at(player.character), testing::Contains(player.name));
        }
    }
}

TEST_F(AuctionRules, AStoredNameThatCannotBeShownSitsInTheRoomAsGuest)
{
    // In order: blanks, combining marks with nothing to sit on, private-use characters, and a
    // character beyond the supported planes followed by a readable name. The last one can be shown
    // and keeps its outer spaces, so names are replaced whole or not touched.
    const std::pair<std::string, std::string> names[] = {
        {"", "Guest"},
        {"\u3000\u200b", "Guest"},
        {"\u0300\u0301", "Guest"},
        {"\ue000\ue001", "Guest"},
        {"\U00030000 Ana", "Guest"},
        {" Zé ", " Zé "},
    };
    for (const auto& [stored, shown] : names) {
        // Writes the alias straight to the store, past the checks of the profile route, as a name
        // stored by other means would be.
        Player player = Me();
        player.profile.alias = stored;
        backend.SavePlayer(player);
        matchmaker.rooms.clear();
        Enter();
        EXPECT_EQ(State().players.Find(me)->name, shown) << stored;
    }
}

TEST(Content, HangsTogether)
{
    const Content content;
    // The fixed seed makes each run check the same lots.
    Random random(1);
    std::set<std::string> offered;
    for (const City& city : content.cities) {
        offered.insert(city.availableItems.begin(), city.availableItems.end());
        const int rank = content.RankOf(city);
        // The rank is used as an index into the milestones, so the list must be in rank order
        // without gaps.
        EXPECT_EQ(content.document["milestones"].at(rank)["rank"], rank);
        EXPECT_EQ(city.trophyRewards.size(), 4u);
        for (int i = 0; i < 50; ++i)
            EXPECT_THAT(MakeLot(city, content, random).lotItemsPrice,
                        testing::AllOf(testing::Gt(0), testing::Le(99'999)));
    }
    // Equal sizes mean that each item can be found in at least one city.
    EXPECT_EQ(offered.size(), content.items.size());

    // A chest reward must be an item that some city offers exactly when its type says item; money,
    // for example, must not share an id with one.
    for (const auto& draw : content.chests.front().draws) {
        for (const ChestReward& reward : draw)
            EXPECT_EQ(offered.contains(reward.rewardId), reward.rewardType == "item") << reward.rewardId;
    }

    Player veteran = Player::New("", content);
    veteran.AddTrophies(content.milestones.back().trophies, content);
    // Claiming a full shop must bring fewer tokens than a chest costs. If a chest cost 100, a
    // player with 90 who gained 60 would get one chest and keep 50, a visible fall. A gain of 100
    // would leave 90 again, and the new chest would go unnoticed.
    const int mostTokens = std::ranges::max(content.items, {}, &Item::pawnTokens).pawnTokens;
    EXPECT_LT(veteran.currencies.storageSlots * mostTokens, content.game.pawnTokensToGacha)
        << "the client notices a new chest only by the tokens falling";
}

// The results screen gives equal profits one position, so they share the trophies of the places they take up.
TEST_F(AuctionRules, EqualProfitsShareTheMeanOfTheTrophiesOfTheirPlaces)
{
    backend.switches.bots = BotPlay::NeverBid;
    const std::vector<int>& rewards = backend.content.GetCity("City01").trophyRewards;
    // The bots never bid, so they tie at nothing: three of them beside one buyer, two beside two buyers.
    for (const int buyers : {1, 2}) {
        SCOPED_TRACE(testing::Message() << buyers << " buyers");
        matchmaker.rooms.clear();
        std::vector<std::string> users{userId};
        if (buyers == 2)
            users.push_back(CreateGuest(backend));
        for (const std::string& user : users) {
            Player player = backend.LoadPlayer(user);
            player.AddTrophies(1'000, backend.content);
            backend.SavePlayer(player);
        }
        Enter();
        std::vector<std::string> sessions{me};
        for (std::size_t i = 1; i < users.size(); ++i) {
            // The second buyer connects to the auction that Enter found, which works only if the
            // matchmaker seats both in the same room.
            sessions.push_back(matchmaker.Reserve(users[i], "City01", "char2").seat.sessionId);
            auction->Connect(sessions.back());
        }

        // The first buyer takes the first lot, the last one the rest.
        RunUntil([&] {
            for (const std::string& session : sessions)
                auction->Ready(session);
            // Bidding only on lots without an owner sells each at its opening bid. The index stops
            // at the last buyer: two buyers give 0, 1, 1 for the first three lots, and one buyer
            // gives 0 throughout.
            if (!State().lots.empty() && Lot().status == "PLAY" && Lot().bidOwner.empty())
                auction->Bid(sessions[std::min<std::size_t>(std::size_t(State().currentLot), sessions.size() - 1)]);
            return State().status == "FINISHED";
        });

        // Groups places in the standings by profit, so a group with several places is a tie.
        std::map<int, std::vector<std::size_t>> placesByProfit;
        const std::vector<std::string> standings = Standings(State());
        for (std::size_t place = 0; place < standings.size(); ++place)
            placesByProfit[ProfitOf(State(), standings[place])].push_back(place);
        ASSERT_EQ(placesByProfit.size(), std::size_t(buyers) + 1) << "each buyer's profit is his own";
        // The room has four seats, and everyone who bought nothing has a profit of zero.
        ASSERT_EQ(placesByProfit[0].size(), std::size_t(4 - buyers));

        for (const auto& [profit, places] : placesByProfit) {
            const int sharers = int(places.size());
            int shared = 0;
            std::set<int> earned;
            for (const std::size_t place : places) {
                shared += rewards.at(place);
                earned.insert(State().players.Find(standings[place])->trophiesEarned);
            }
            // A tie must give all its sharers the same. Multiplying avoids fractions in the next
            // check: if 3 players share 10, then 3 each is off by 1 and 4 each by 2, both under 3,
            // while 5 each is off by 5 and fails.
            EXPECT_EQ(earned.size(), 1u) << "profit " << profit;
            // The mean, whichever way it is rounded.
            EXPECT_LT(std::abs(*earned.begin() * sharers - shared), sharers) << "profit " << profit;
        }
    }
}

} // namespace
} // namespace Server

/*
 * Plays whole auctions between the server and real room clients in one process, on a clock that
 * moves only as a test steps it. Step moves both sides forward together, and StepUntil repeats it
 * until a condition holds. Reserve gets a seat over HTTP and Consume turns it into a joined room,
 * or into null when the join is refused. The tests then compare the room's state with the player
 * records on the server, mostly after the payout.
 */
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/room/RoomClient.h"
#include "game/auction/protocol/AuctionState.h"
#include "server/tests/ServerFixture.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace Server {
namespace {

using namespace std::chrono_literals;
using Engine::SeatReservation;
using Zarvex::AuctionState;
using Room = std::shared_ptr<Engine::Room<AuctionState>>;
using Joining = Engine::RoomClient::Joining<AuctionState>;

/// Real room clients against the server, over loopback.
class LiveAuction : public ServerFixture {
protected:
    // This body runs before any member or the base is destroyed, so routines end while the client
    // and the server still exist. The state it clears is reached through free functions and would
    // otherwise carry over into the next test.
    ~LiveAuction() override
    {
        Engine::Detail::EndAllRoutines();
        Engine::ResetRunState();
    }

    void Step(Duration elapsed)
    {
        // The server reads this value through its clock, so it has to move before the tick that
        // should see it. The client's time advances after the socket events, and its waits run
        // last, on the new time and the newest messages.
        now += elapsed;
        server->Tick();
        QCoreApplication::processEvents();
        Engine::Time::Advance(std::chrono::duration<double>(elapsed).count());
        Engine::Wait::Run(Engine::Wait::Phase::AfterUpdate);
    }

    // The step is part of the condition, so at least one is taken even if the condition already
    // holds. The pace is server time per round, not real time: at 100ms, ten rounds make one
    // second of the auction. Await's limit still counts real time.
    void StepUntil(const std::function<bool()>& condition, Duration pace = 100ms)
    {
        Await([&] {
            Step(pace);
            return condition();
        });
    }

    /// None if the join is refused.
    Room Finish(const Joining& joining)
    {
        // Steps of 0ms pass messages without using up any of the auction's time.
        StepUntil([&] { return joining.IsDone(); }, 0ms);
        try {
            const Room room = joining.Result();
            // Callers read the state at once, so a finished join is not enough: the room is handed
            // out only when its state has players. Only a RoomError becomes null; a wait that runs
            // out still fails the test.
            StepUntil([&] { return !room->State().players.empty(); }, 0ms);
            return room;
        } catch (const Engine::RoomError&) {
            return nullptr;
        }
    }

    SeatReservation Reserve(const Guest& as)
    {
        return SeatReservation::Parse(RequestRoom(as).json()["reservation"].dump());
    }
    Room Consume(const SeatReservation& seat) { return Finish(client.ConsumeSeatReservation<AuctionState>(seat)); }

    static void Command(const Room& room, const char* command)
    {
        room->Send({{"command", command}, {"commandIndex", 0}});
    }

    // The address is read once, here, after the base constructor has started the server.
    Engine::RoomClient client{server->RoomUrl()};
};

TEST_F(LiveAuction, TwoPeopleAndTwoBotsSeeOneAuctionAndArePaidOnce)
{
    const Guest rival = server->CreateGuest();
    const std::vector rooms{Consume(Reserve(guest)), Consume(Reserve(rival))};
    ASSERT_THAT(rooms, testing::Each(testing::NotNull()));
    // The room and session are real and only the ticket is wrong, so the refusal must come from
    // the ticket.
    const SeatReservation madeUp{
        .room = {.roomId = rooms[0]->Id()}, .sessionId = rooms[0]->SessionId(), .ticket = "1234"};
    EXPECT_EQ(Consume(madeUp), nullptr);

    const std::vector before{Me(), server->GetPlayer(rival.userId)};
    std::vector<std::string> statuses;
    // A change outside any collection is the room's own status; otherwise the status of the
    // current lot is noted.
    rooms[0]->OnChange.Add([&](const Wire::Change& change) {
        const AuctionState& state = rooms[0]->State();
        if (change.field == "status")
            statuses.push_back(change.collection.empty() ? state.status : state.lots.at(state.currentLot).status);
    });
    // Ready is repeated for both seats in every round, while the bidder alternates by lot:
    // rooms[0] bids on lots 0 and 2, rooms[1] on lot 1.
    StepUntil([&] {
        for (const Room& room : rooms)
            Command(room, "AUCTION_LOT_READY");
        Command(rooms[rooms[0]->State().currentLot % 2], "AUCTION_BID");
        return rooms[0]->State().status == "REWARDS_SENT" && rooms[1]->State().status == "REWARDS_SENT";
    });

    const AuctionState state = rooms[0]->State();
    EXPECT_EQ(state, rooms[1]->State());
    EXPECT_EQ(state.players.size(), 4u);
    // The room's own PLAY comes first, then INSPECT, PLAY and FINISHED for each of three lots,
    // then the room's FINISHED and REWARDS_SENT.
    EXPECT_THAT(statuses, testing::ElementsAre("PLAY", "INSPECT", "PLAY", "FINISHED", "INSPECT", "PLAY", "FINISHED",
                                               "INSPECT", "PLAY", "FINISHED", "FINISHED", "REWARDS_SENT"));

    int closeCode = 0;
    rooms[1]->OnClose.Add([&](int code) { closeCode = code; });
    rooms[0]->Leave();
    StepUntil([&] { return closeCode != 0; });
    EXPECT_EQ(closeCode, Wire::CloseCode::Normal);

    // Gain is the change in cash plus the worth of everything stored. Paying 300 for two items at
    // 120 and one at 100 gives -300 + 240 + 100 = 40. A second payout would shift the sum. Storage
    // and trophies are taken whole, so both guests must start without any.
    for (const int i : {0, 1}) {
        const Player after = server->GetPlayer(before[i].id);
        int gain = after.currencies.softCurrency - before[i].currencies.softCurrency;
        for (const Stack& stack : after.storage)
            gain += stack.quantity * server->GetContent().Price(stack.itemId, stack.state);
        EXPECT_FALSE(after.catalog.empty());
        EXPECT_EQ(gain, ProfitOf(state, rooms[i]->SessionId()));
        EXPECT_EQ(after.currencies.trophies, state.players.Find(rooms[i]->SessionId())->trophiesEarned);
    }
}

TEST_F(LiveAuction, ARankUpIsAnnouncedBeforeThePayout)
{
    server->GetSwitches().bots = BotPlay::NeverBid;
    // One auction without a single bid must be enough to lift the player from 39 trophies into the
    // next rank.
    Edit([](Player& player) { player.currencies.trophies = 39; });
    const Json options{
        {"userToken", guest.idToken}, {"userId", guest.userId}, {"city", "City01"}, {"character", "char2"}};
    const Room room = Finish(client.JoinOrCreate<AuctionState>("zarvex", options));
    ASSERT_TRUE(room);

    std::string heard;
    // Each message is noted with the status at its arrival, so the comparison below proves both
    // that there was just one and that it came before REWARDS_SENT.
    room->OnMessage.Add([&](const std::string& text) { heard += text + " while " + room->State().status; });
    StepUntil([&] { return room->State().status == "REWARDS_SENT"; });
    EXPECT_EQ(heard, R"({"rank":1} while FINISHED)");
    EXPECT_THAT(Me().currencies.cities, testing::Contains("City02"));
}

TEST_F(LiveAuction, AQuietRoomStaysOpenButAMutedOneIsLost)
{
    const Room room = Consume(Reserve(guest));
    ASSERT_TRUE(room);
    // The guest sends no commands, so the lots pass on the server's clock alone.
    StepUntil([&] { return room->State().currentLot == 2; });
    EXPECT_TRUE(room->IsOpen());

    int closeCode = 0;
    room->OnClose.Add([&](int code) { closeCode = code; });
    server->GetSwitches().muteRooms = true;
    StepUntil([&] { return closeCode != 0; });
    EXPECT_EQ(closeCode, Wire::CloseCode::Lost);
}

TEST_F(LiveAuction, AJoinThatHearsNoAnswerForfeitsItsSeatUnlessTheSeatLeadsALot)
{
    server->GetSwitches().bots = BotPlay::NeverBid;
    const Guest bidder = server->CreateGuest();
    const SeatReservation bidderSeat = Reserve(bidder);
    const Room bidding = Consume(bidderSeat);
    ASSERT_TRUE(bidding);
    // The room and its first lot have separate statuses, and the bid waits until both are in play.
    StepUntil([&] { return bidding->State().status == "PLAY" && bidding->State().lots.at(0).status == "PLAY"; });
    Command(bidding, "AUCTION_BID");
    StepUntil([&] { return bidding->State().lots.at(0).bidOwner == bidding->SessionId(); });
    server->DropSockets();

    // Both joins are taken, and both answers are lost.
    const std::vector before{Me(), server->GetPlayer(bidder.userId)};
    // The seat is reserved before the rooms are muted, and both joins start before the next step.
    const SeatReservation seat = Reserve(guest);
    server->GetSwitches().muteRooms = true;
    const std::vector joins{client.ConsumeSeatReservation<AuctionState>(seat),
                            client.ConsumeSeatReservation<AuctionState>(bidderSeat)};
    StepUntil([&] { return joins[0].IsDone() && joins[1].IsDone(); }, 1s);
    for (const Joining& join : joins)
        EXPECT_THROW(join.Result(), Engine::RoomError);
    server->GetSwitches().muteRooms = false;
    // Ten minutes of server time, in steps of one second, let the auction run out and pay.
    for (int second = 0; second < 600; ++second)
        Step(1s);

    EXPECT_EQ(Me().currencies, before[0].currencies);
    EXPECT_EQ(Consume(seat), nullptr);
    // What the seat has won stays its own, and so do the trophies for it.
    const Player bidderAfter = server->GetPlayer(bidder.userId);
    EXPECT_LT(bidderAfter.currencies.softCurrency, before[1].currencies.softCurrency);
    EXPECT_NE(bidderAfter.currencies.trophies, before[1].currencies.trophies);
    EXPECT_FALSE(bidderAfter.storage.empty());
}

TEST_F(LiveAuction, ASeatComesBackAfterADropARestartOrALeaveButNotOnceAnotherIsReserved)
{
    // Enough for any place to change them.
    Edit([](Player& player) { player.currencies.trophies = 20; });
    const Player before = Me();
    const SeatReservation seat = Reserve(guest);
    Room room = Consume(seat);
    ASSERT_TRUE(room);
    StepUntil([&] { return room->State().status == "PLAY"; });
    const AuctionState state = room->State();

    int closeCode = 0;
    room->OnClose.Add([&](int code) { closeCode = code; });
    server->DropSockets();
    // From the snapshot above until the comparison with it below, every wait uses 0ms. The
    // server's clock stands still, so the rejoined room can be expected to show exactly the same
    // state.
    StepUntil([&] { return closeCode != 0; }, 0ms);
    EXPECT_EQ(closeCode, Wire::CloseCode::Lost);

    server->GetSwitches().refuseRejoins = true;
    // A refused rejoin must not use up the seat, which is taken again below.
    EXPECT_EQ(Consume(seat), nullptr);
    server->GetSwitches().refuseRejoins = false;
    const Room resumed = Finish(client.Reconnect<AuctionState>(room->Id(), room->SessionId()));
    ASSERT_TRUE(resumed);

    // The seat is joined while the resumed connection is still open; the newer connection takes
    // over and the older one closes.
    room = Consume(seat);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->State(), state);
    StepUntil([&] { return !resumed->IsOpen(); }, 0ms);

    room->Leave();
    StepUntil([&] { return !room->IsOpen(); }, 0ms);
    room = Consume(seat);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->State().status, "PLAY");

    // A new reservation for the same guest gives up the earlier seat, even though its room was
    // just in use.
    Reserve(guest);
    EXPECT_EQ(Consume(seat), nullptr);
    // The game keeps no record of the seat that it left for another, and that seat has won nothing.
    for (int second = 0; second < 600; ++second)
        Step(1s);
    EXPECT_EQ(Me().currencies, before.currencies);
}

} // namespace
} // namespace Server

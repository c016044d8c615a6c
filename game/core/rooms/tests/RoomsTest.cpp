/*
 * Takes a reservation from the matchmaking client through to a joined room, and checks how ids and
 * groups are sent and how the lobby room comes back after its server was stopped.
 */
#include "game/auction/protocol/AuctionState.h"
#include "game/core/backend/RequestErrors.h"
#include "game/core/rooms/LobbyRoom.h"
#include "game/core/rooms/MatchMakingClient.h"
#include "game/core/tests/CoreTest.h"

namespace Zarvex {
namespace {

using Rooms = CoreTest;

TEST_F(Rooms, AReservedSeatCanBeTaken)
{
    const Json answer =
        Json::parse(Await(Service<MatchMakingClient>()->ReserveAuctionRoom("City01", "char2", "local")));
    EXPECT_EQ(GetServer().Requests("request-room").at(0).Header("abtestgroup"), "local");

    ConnectionHandler handler;
    handler.ConnectToServer(GetServer().RoomUrl());
    const auto room = Await(handler.ConsumeSeatReservation<AuctionState>(answer["reservation"].dump()));
    // The reservation names the session in advance, so an equal id shows that the reserved seat
    // was taken and not a new one.
    EXPECT_EQ(room->SessionId(), answer["reservation"].value("sessionId", ""));
    EXPECT_THROW(Await(handler.ConsumeSeatReservation<AuctionState>("{}")), RoomError);
}

TEST_F(Rooms, OutsideTextCannotChangeTheReservationRequest)
{
    const auto client = Service<MatchMakingClient>();
    EXPECT_THROW(Await(client->ReserveAuctionRoom("City01", "char1", "a\r\nX-Admin: 1")), std::invalid_argument);
    EXPECT_EQ(CountRequests("request-room"), 0u);

    // Each id would alter the request if it were pasted in raw: the first adds a second city
    // parameter, the second contains the other placeholder. Both must arrive as plain values,
    // which the server then refuses.
    EXPECT_THROW(Await(client->ReserveAuctionRoom("A&city=City01", "$cityId$", "")), RequestFailureException);
    const Server::Request request = GetServer().Requests("request-room").at(0);
    EXPECT_EQ(request.Query("city"), "A&city=City01");
    EXPECT_EQ(request.Query("character"), "$cityId$");
    EXPECT_EQ(RecordedAnalytics::Events("reserve_auction_room_failed").size(), 1u);
}

TEST_F(Rooms, TheLobbyRoomRejoinsOnceItsServerIsBack)
{
    const Heard<LostLobbyConnectionSignal> lost;
    const Heard<OnLobbyReconnectSignal> back;
    LobbyRoom lobby(Service<ConnectionHandler>());
    EXPECT_EQ(lobby.State(), nullptr);
    Await(lobby.Connect());

    StopServer();
    // Three attempts prove that a failed join leads to another one.
    StepUntil([&] { return CountLogged("Trying to reconnect") == 3; }, 10);
    EXPECT_TRUE(back.empty());

    StartServer();
    StepUntil([&] { return !back.empty(); }, 10);
    // Failed attempts open no room and so close none, which leaves one loss for the whole outage.
    EXPECT_EQ(lost.size(), 1u);
}

} // namespace
} // namespace Zarvex

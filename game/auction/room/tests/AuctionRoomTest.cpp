/*
 * Runs real auction and lobby rooms against a server the tests script, and checks what is left
 * after drops, refusals, unreadable answers, silence and closes. A typical test shapes
 * `script.state`, joins a healthy room through `Rejoin`, then sets a failure and breaks the
 * connection. The outcome is read from the texts in a `SignalLog`, the count `script.joins` and
 * what `Service()` still holds. The order matters: a failure set before `Rejoin` would spoil the
 * first join instead of the rejoins. Several tests go on through the scenes to the lobby.
 */
#include "game/auction/room/tests/ScriptedAuctionTest.h"
#include "game/auction/room/tests/SignalLog.h"
#include "game/core/flow/RouterService.h"
#include "game/core/rooms/LobbyRoom.h"

#include <QElapsedTimer>

namespace {

using namespace Zarvex;
using OnlineRoom = ScriptedAuctionTest;

// The log is made before the join, so it catches the start signal too. Each later step changes the
// script's state, publishes the difference and compares the texts that came of it.
TEST_F(OnlineRoom, TurnsChangesIntoSignalsAndNamesTheWinnerOfTheFinishedLot)
{
    SignalLog signals;
    Lot(0).status = "INSPECT";
    const auto room = Rejoin();
    EXPECT_EQ(signals.Take(), "started scripted");

    // Assigning a whole lot puts the fields left out, such as `nextBidValue`, back to their
    // defaults. Four signals come of this one patch, with the lot's start last.
    Lot(0) = {.bidValue = 400, .bidOwner = "rival", .dole = 1, .status = "PLAY", .lotItemsPrice = 300};
    Publish();
    EXPECT_EQ(signals.Take(), "0 at 400, 0 to rival, dole 1, 0 of 2");

    // The bid owner is the key `rival`, while the signal carries that player's name, Rita, from
    // `state.players`.
    Lot(0).status = "FINISHED";
    script.state.currentLot = 1;
    Publish();
    EXPECT_EQ(signals.Take(), "0 sold:Rita");

    // Nobody bid on lot 1, so its winner's name is empty and the text stops at the colon. The end
    // of the auction is signalled ahead of the lot's.
    Lot(1).status = script.state.status = "FINISHED";
    Publish();
    EXPECT_EQ(signals.Take(), "over, 1 sold:");
    EXPECT_FALSE(Service()->HasActiveAuction());
    EXPECT_FALSE(Service()->HasConnectedAuction());
    EXPECT_EQ(room->GetResults().at(0).PlayerData.PlayerName, "Sam");
    // Rita bid 400 for a lot whose items are priced at 300: 300 - 400 = -100.
    EXPECT_EQ(room->GetResults().at(1).PlayerProfit, -100);
}

TEST_F(OnlineRoom, KeepsItsStateThroughADropAndThenReportsWhatItMissed)
{
    Lot(0).status = "PLAY";
    const auto room = Rejoin();
    // Made after the join, so the `started scripted` expected below comes from the rejoin.
    SignalLog signals;

    script.Drop();
    // Changed while the client is away and not published here: `AnswerJoin` compares with an empty
    // state, so the rejoin brings the whole of it.
    Lot(0) = {.bidValue = 100, .bidOwner = "rival", .status = "FINISHED"};
    Lot(1).status = "INSPECT";
    // This wait is meant to run out: the lot count must stay 2 for the full 0.4 seconds, which
    // also give the rejoin time to finish.
    EXPECT_FALSE(TryUntil([&] { return room->GetLotCount() != 2; }, 0.4));
    EXPECT_EQ(signals.Take(), "lost, started scripted, 0 at 100, 0 to rival, 0 sold:Rita, 1 inspect, back");

    // The bid has to reach the script over the new connection, with its command index at 0.
    room->SendBid();
    Step(2);
    EXPECT_THAT(script.commands, testing::ElementsAre(R"({"command":"AUCTION_BID","commandIndex":0})"));
}

TEST_F(OnlineRoom, LeavingEndsAReconnection)
{
    const auto room = Rejoin();
    SignalLog signals;
    // Refusals keep the room trying, so that it can be left in the middle of its attempts.
    script.refusesJoins = true;
    script.Drop();
    // The join made by `Rejoin` is the first, so at 3 two rejoins have been made.
    StepUntil([&] { return script.joins == 3; });

    room->LeaveRoom();
    StepFor(4);
    EXPECT_EQ(script.joins, 3);
    // Leaving adds neither `back` nor `gave up`, and the last known player data can still be read
    // afterwards.
    EXPECT_EQ(signals.Take(), "lost");
    EXPECT_EQ(room->GetLocalPlayerData().Money, 800);
}

/// How a room answers every join, once it has gone wrong.
struct Breakage {
    // Raw messages, sent as they are after the Joined frame, so they need not be valid frames.
    std::vector<std::string> answer;
    std::optional<QWebSocketProtocol::CloseCode> close{};
    /// Of the auction when it goes wrong: bidding, or waiting for bidders.
    std::string status = "PLAY";
};

// GoogleTest finds this through the argument's namespace, so `PrintToString` in the traces below
// gives a readable line.
void PrintTo(const Breakage& breakage, std::ostream* out)
{
    // Messages over 16 bytes are shown by their size, or `Oversize` would fill the trace.
    for (const std::string& message : breakage.answer)
        *out << (message.size() > 16 ? std::to_string(message.size()) + " bytes" : testing::PrintToString(message))
             << ' ';
    *out << "closed with " << (breakage.close ? int(*breakage.close) : 0);
}

// Readable on its own, so a breakage that begins with it goes wrong after the room has shown a
// state.
const std::string EmptyState = "\x04\xFF";
// One byte and then `MaxFrameSize` more, which makes the message one byte too long.
const std::string Oversize = "\x05" + std::string(Wire::MaxFrameSize, 'x');

// A rejoin that delivers a readable state before it breaks does not start the count again: the
// room still stops after five.
TEST_F(OnlineRoom, ARoomThatDoesNotStayReadableIsGivenUpAfterFiveRejoinsAndForgotten)
{
    ExpectLogged("broke the room protocol");
    // An empty patch, a patch cut short, an answer out of turn, and a readable empty state followed by an empty patch,
    // by a message larger than any may be, or by a close that says the messages cannot be read.
    const std::vector<Breakage> breakages{
        {{"\x04"}},
        {{std::string("\x04\x00", 2)}},
        {{"\x03"}},
        {{EmptyState, "\x04"}},
        {{EmptyState, Oversize}},
        {{EmptyState}, QWebSocketProtocol::CloseCodeProtocolError},
        {{EmptyState}, QWebSocketProtocol::CloseCodeWrongDatatype},
        {{EmptyState}, QWebSocketProtocol::CloseCodeTooMuchData},
    };
    for (const Breakage& breakage : breakages) {
        SCOPED_TRACE(testing::PrintToString(breakage));
        // The breakage of the pass before is cleared first, as `Rejoin` waits for players and a
        // pong.
        script.answersJoinsWith = {};
        script.closesJoinsWith.reset();
        const auto room = Rejoin();
        SignalLog signals;
        // `joins` runs on through the whole test, so each pass measures its own share.
        const int joinsBefore = script.joins;
        bool isDisconnected = false;
        room->OnRoomDisconnect.Add([&] { isDisconnected = true; });

        script.answersJoinsWith = breakage.answer;
        script.closesJoinsWith = breakage.close;
        script.Drop();
        EXPECT_TRUE(TryUntil([&] { return isDisconnected; }, 30));
        // Leaves time for a sixth attempt to show up, if there were one.
        StepFor(10);
        EXPECT_EQ(script.joins - joinsBefore, 5);
        // There is no `back` between the two, so a rejoin that is taken and then breaks is not
        // signalled as a return.
        EXPECT_EQ(signals.Take(), "lost, gave up");
        EXPECT_TRUE(room->HasEnded());
        EXPECT_FALSE(Service()->HasActiveAuction());
    }
}

TEST_F(OnlineRoom, ARoomThatFallsSilentAfterTakingThePlayerBackIsGivenUpAfterFiveRejoinsAndKept)
{
    // Its state, empty or whole, and then no answer to a ping; or answers to pings and never a state.
    const std::vector<std::pair<std::vector<std::string>, bool>> silences{
        {{EmptyState}, false}, {{}, false}, {{"\x05{}"}, true}};
    // An empty `answer` does not mean silence at the join: the script then sends its whole state,
    // and just the pong is missing.
    for (const auto& [answer, answersPings] : silences) {
        SCOPED_TRACE(testing::PrintToString(answer));
        script.answersJoinsWith = {};
        script.answersPings = true;
        const auto room = Rejoin();
        SignalLog signals;
        const int joinsBefore = script.joins;
        bool isDisconnected = false;
        room->OnRoomDisconnect.Add([&] { isDisconnected = true; });

        script.answersJoinsWith = answer;
        script.answersPings = answersPings;
        script.Drop();
        // Each attempt waits for the room to settle, and the last one gives up.
        EXPECT_TRUE(TryUntil([&] { return isDisconnected; }, 5 * 6));
        StepFor(30);
        EXPECT_EQ(script.joins - joinsBefore, 5);
        // What comes between depends on the answer, as a state may raise signals of its own. A
        // bare `lost, gave up` matches too, since the two patterns can overlap.
        EXPECT_THAT(signals.Take(), testing::AllOf(testing::StartsWith("lost, "), testing::EndsWith(", gave up")));
        EXPECT_TRUE(room->HasEnded());
        // A room out of reach is kept for a later start, as one that refuses is.
        EXPECT_TRUE(Service()->HasActiveAuction());
    }
}

// A refusal can be read, so the saved auction survives it. A Joined frame that holds just `{`
// cannot, and the auction is forgotten.
TEST_F(OnlineRoom, ARoomThatRefusesTheRejoinIsKeptForALaterStartAndOneThatGarblesItsAnswerIsNot)
{
    const auto room = Rejoin();
    bool isDisconnected = false;
    room->OnRoomDisconnect.Add([&] { isDisconnected = true; });
    script.refusesJoins = true;
    script.Drop();
    EXPECT_TRUE(TryUntil([&] { return isDisconnected; }, 30));
    EXPECT_TRUE(Service()->HasActiveAuction());

    // `AnswerJoin` looks at `refusesJoins` first, so it must be off for the garbled answer to go
    // out.
    script.refusesJoins = false;
    script.garblesJoins = true;
    EXPECT_THROW(Await(Service()->ReconnectToActiveRoom()), RoomProtocolError);
    EXPECT_FALSE(Service()->HasActiveAuction());
}

TEST_F(OnlineRoom, AnAuctionWhoseRoomTurnsUnreadableEndsInTheLobbyAndIsNotJoinedAgain)
{
    ExpectLogged("broke the room protocol");
    const std::vector<Breakage> breakages{
        {{"\x04"}},
        {{EmptyState, "\x04"}, {}, ""},
        {{EmptyState}, QWebSocketProtocol::CloseCodeProtocolError, ""},
        {{EmptyState, Oversize}},
    };
    for (const Breakage& breakage : breakages) {
        SCOPED_TRACE(testing::PrintToString(breakage));
        // Set before the join, because the status decides which scene follows: `PLAY` leads to
        // AuctionUI and an empty one to AuctionWorld.
        script.state.status = breakage.status;
        Lot(0).status = script.state.status;
        script.answersJoinsWith = {};
        script.closesJoinsWith.reset();
        Rejoin();
        Scenes::Load("GameScene");
        StepUntilScene(breakage.status.empty() ? "AuctionWorld" : "AuctionUI");
        const int joinsBefore = script.joins;

        script.answersJoinsWith = breakage.answer;
        script.closesJoinsWith = breakage.close;
        script.Drop();
        StepUntil([&] { return bool(FindVisible("disconnectPopup")); }, 30);
        StepUntilScene("LobbyUI", 30);
        StepUntil([&] { return bool(FindVisible("auctionLostPopup")); }, 5);
        StepFor(5);
        // Five by the room and none by the start flow, as the auction is already forgotten when
        // the player is sent through it.
        EXPECT_EQ(script.joins - joinsBefore, 5);
        EXPECT_FALSE(Service()->HasActiveAuction());
        Tap("auctionLostButton");
        StepUntilGone("AuctionLostPopup");
        EXPECT_TRUE(Scenes::IsLoaded("LobbyUI"));

        // One more start must neither join the room nor bring the popup back.
        GameServices::GetService<RouterService>()->OpenRouter(RoutingSource::Initialization);
        StepUntilScene("LobbyUI", 30);
        StepFor(1);
        EXPECT_EQ(script.joins - joinsBefore, 5);
        EXPECT_FALSE(Scenes::IsLoaded("AuctionLostPopup"));
    }
}

TEST_F(OnlineRoom, AnAuctionWhoseRoomFallsSilentWhileWaitingForBiddersEndsInTheLobbyAndIsKept)
{
    script.state.status = "";
    Lot(0).status = "";
    Rejoin();
    Scenes::Load("GameScene");
    StepUntilScene("AuctionWorld");
    const int joinsBefore = script.joins;

    script.answersJoinsWith = {EmptyState};
    // Turned off after the join, since `Rejoin` waits for a pong. The empty state still arrives,
    // so the silence lies in the unanswered pings.
    script.answersPings = false;
    script.Drop();
    StepUntil([&] { return bool(FindVisible("disconnectPopup")); }, 5 * 6);
    StepUntilScene("LobbyUI", 30);
    StepUntil([&] { return bool(FindVisible("auctionLostPopup")); }, 5);
    StepFor(30);
    // Five attempts, and the one of the start flow that the lost room sends the player through.
    EXPECT_EQ(script.joins - joinsBefore, 6);
    EXPECT_TRUE(Service()->HasActiveAuction());
    EXPECT_TRUE(Scenes::IsLoaded("LobbyUI"));
}

TEST_F(OnlineRoom, AStartGivesAKeptRoomThatHasFallenSilentAFewSecondsAtMost)
{
    // Runs one start from the lobby and returns how long it took. The lobby must be seen to go
    // first, or the wait for it would be over at once.
    const auto passToLobby = [this] {
        const double begun = Time::Unscaled();
        GameServices::GetService<RouterService>()->OpenRouter(RoutingSource::Initialization);
        StepUntil([] { return !Scenes::IsLoaded("LobbyUI"); }, 5);
        StepUntilScene("LobbyUI", 30);
        return Time::Unscaled() - begun;
    };
    // No auction is saved yet, so this is the time of a start without a rejoin.
    const double plainStart = passToLobby();
    RecordProperty("plainStart", std::to_string(plainStart));

    // No answer at all, no state, and an empty or a whole state without an answer to a ping after it.
    const std::vector<std::pair<const char*, std::function<void()>>> silences{
        {"mute", [this] { script.isMute = true; }},
        {"stateless", [this] { script.answersJoinsWith = {"\x05{}"}; }},
        {"empty", [this] { script.answersJoinsWith = {EmptyState}, script.answersPings = false; }},
        {"whole", [this] { script.answersPings = false; }},
    };
    for (const auto& [name, silence] : silences) {
        SCOPED_TRACE(name);
        script.isMute = false;
        script.answersPings = true;
        script.answersJoinsWith = {};
        // Applied on top of the reset switches, so one kind of silence does not carry over into
        // the next.
        silence();
        // Saves the auction without joining it, so the joins counted below are made by the starts.
        SaveConnection();
        const int joinsBefore = script.joins;

        // The second start shows that the first left the auction saved: one join after the first,
        // two after the second.
        for (int start = 0; start < 2; ++start) {
            // A silent room may add `StartRejoinTime` to a plain start, with half a second of
            // slack.
            EXPECT_LE(passToLobby(), plainStart + AuctionRoom::StartRejoinTime + 0.5);
            // `Handle` counts a join before it looks at `isMute`, so the count rises for the mute
            // room too.
            EXPECT_EQ(script.joins - joinsBefore, start + 1);
            EXPECT_TRUE(Service()->HasActiveAuction());
        }
    }
}

// The room answers the join and every ping, and never sends a state: the player would wait for bidders for ever.
TEST_F(OnlineRoom, AFirstJoinWhoseRoomNeverShowsItselfIsLostAndEndsInTheLobbyInRealTime)
{
    // The waits below are measured by the wall clock, so they have to pass in real time.
    keepsRealTime = true;
    script.answersJoinsWith = {"\x05{}"};
    // Leads the first join to the script by naming its port as the game server's. The doubled
    // braces are how `fmt` writes a single one.
    GetServer().Inject(
        {.path = "request-room",
         .count = Server::Fault::Always,
         .status = 200,
         .body = fmt::format(R"({{"host":{{"ip":"127.0.0.1","port":{}}},"reservation":{{}}}})", script.Port())});
    QElapsedTimer wall;
    wall.start();
    JoinAuction();
    EXPECT_TRUE(FindVisible("waitingRoom"));

    // The room is taken for lost, tried again five times, then once more by the start flow that the player is sent
    // through, each time for as long as a room is given to show itself.
    constexpr double Bound = RoomConnection::StateTime * 6 + 0.5 * 5 + AuctionRoom::StartRejoinTime;
    StepUntil([&] { return bool(FindVisible("disconnectPopup")); }, Bound + 5);
    StepUntilScene("LobbyUI", 30);
    StepUntil([&] { return bool(FindVisible("auctionLostPopup")); }, 5);
    const double waited = double(wall.elapsed()) / 1000;
    RecordProperty("waited", std::to_string(waited));
    EXPECT_LE(waited, Bound + 10);
    // The first join, five rejoins and one by the start flow make 7.
    EXPECT_EQ(script.joins, 1 + 5 + 1);
    EXPECT_TRUE(Service()->HasActiveAuction());
}

// What a close means is one reading for every room: an end by the room itself is not rejoined and forgets the
// auction, and any other close is a loss, tried again by the room and then once by each start.
TEST_F(OnlineRoom, ARoomThatEndsTheConnectionItselfIsLeftAndAnyOtherCloseIsALoss)
{
    struct Ending {
        int code;
        // Whether a Leave frame goes out ahead of the close.
        bool leaves = false;
    };
    const std::vector<Ending> regular{{1000, true}, {1000}};
    // The last two are the ends of the range 4000 to 4999, which the WebSocket standard leaves for
    // private use.
    const std::vector<Ending> losses{{1001}, {1003}, {1006}, {1008}, {1011}, {4000}, {4999}};
    Lot(0).status = "PLAY";
    for (const auto& [endings, isLoss] : {std::pair(regular, false), std::pair(losses, true)}) {
        for (const Ending& ending : endings) {
            SCOPED_TRACE(fmt::format("{}{}", ending.leaves ? "Leave, then " : "", ending.code));
            // `Rejoin` needs a connection that stays open, so the ending of the pass before is
            // taken off first.
            script.closesJoinsWith.reset();
            Rejoin();
            Scenes::Load("GameScene");
            StepUntilScene("AuctionUI");
            const int joinsBefore = script.joins;

            // Each rejoin is taken, and ended in the same way.
            script.closesJoinsWith = ending.code;
            // The Leave goes with this close alone, as `AnswerJoin` closes without one. That
            // changes nothing here, since the ending with a Leave is not rejoined.
            script.Close(ending.code, ending.leaves);
            StepUntil([&] { return bool(FindVisible("disconnectPopup")); }, 30);
            StepUntilScene("LobbyUI", 30);
            StepUntil([&] { return bool(FindVisible("auctionLostPopup")); }, 5);
            StepFor(5);
            // Five by the room, and the one of the start flow that the lost room sends the player through.
            EXPECT_EQ(script.joins - joinsBefore, isLoss ? 6 : 0);
            EXPECT_EQ(Service()->HasActiveAuction(), isLoss);
            Tap("auctionLostButton");
            StepUntilGone("AuctionLostPopup");

            // Counted afresh for one more start: a loss is joined once again and stays saved,
            // while a regular end is not joined.
            const int joinsAtStart = script.joins;
            GameServices::GetService<RouterService>()->OpenRouter(RoutingSource::Initialization);
            StepUntil([] { return !Scenes::IsLoaded("LobbyUI"); }, 5);
            StepUntilScene("LobbyUI", 30);
            StepFor(1);
            EXPECT_EQ(script.joins - joinsAtStart, isLoss ? 1 : 0);
            EXPECT_EQ(Service()->HasActiveAuction(), isLoss);
            EXPECT_FALSE(Scenes::IsLoaded("AuctionLostPopup"));
        }
    }
}

TEST_F(OnlineRoom, ARoomThatEndsTheConnectionOnceItsAuctionIsOverIsNotRejoined)
{
    for (const bool leaves : {true, false}) {
        SCOPED_TRACE(leaves ? "Leave, then 1000" : "1000");
        // Back to a running auction, as the pass before left it at `REWARDS_SENT`.
        script.state.status = "PLAY";
        const auto room = Rejoin();
        SignalLog signals;
        bool isDisconnected = false;
        room->OnRoomDisconnect.Add([&] { isDisconnected = true; });
        script.state.status = "FINISHED";
        Publish();
        script.state.status = "REWARDS_SENT";
        Publish();
        const int joinsBefore = script.joins;

        script.Close(Wire::CloseCode::Normal, leaves);
        StepFor(10);
        EXPECT_EQ(script.joins, joinsBefore);
        // Neither the second status nor the close adds a text, and `OnRoomDisconnect` stays quiet:
        // the close of a finished auction is not reported as a loss.
        EXPECT_EQ(signals.Take(), "over");
        EXPECT_FALSE(isDisconnected);
        EXPECT_TRUE(room->HasEnded());
        EXPECT_FALSE(Service()->HasActiveAuction());
    }
}

TEST_F(OnlineRoom, TheLobbyRoomReadsClosesAsTheAuctionDoesAndRejoinsOneThatNeverShowsItself)
{
    const auto handler = std::make_shared<ConnectionHandler>();
    handler->ConnectToServer(script.Endpoint());
    // A name, what ends the connection, and whether a rejoin is expected. `no state` does nothing,
    // as the silence after the join is the ending itself.
    const std::vector<std::tuple<const char*, std::function<void()>, bool>> endings{
        {"Leave, then 1000", [this] { script.Close(Wire::CloseCode::Normal, true); }, false},
        {"1000", [this] { script.Close(Wire::CloseCode::Normal); }, false},
        {"1001", [this] { script.Close(1001); }, true},
        {"no state", [] {}, true},
    };
    for (const auto& [name, end, isLoss] : endings) {
        SCOPED_TRACE(name);
        // The `string_view` makes this compare the texts and not the pointers. In the other cases
        // `EmptyState` is enough for the room to have shown itself.
        script.answersJoinsWith = std::string_view(name) == "no state" ? std::vector<std::string>{"\x05{}"}
                                                                       : std::vector<std::string>{EmptyState};
        LobbyRoom lobby(handler);
        Await(lobby.Connect());
        const int joinsBefore = script.joins;
        end();
        // One second longer than a room is given to show itself, so the silent one has time to be
        // rejoined.
        StepFor(RoomConnection::StateTime + 1);
        EXPECT_EQ(script.joins > joinsBefore, isLoss);
    }
}

TEST_F(OnlineRoom, OneThatWasReplacedNeitherSignalsNorEndsTheNewAuction)
{
    const auto replaced = Rejoin();
    const auto current = Await(Service()->ConnectToNewRoom("City01"));
    SignalLog signals;

    // The script serves the replaced room, while the new auction runs on the harness's server. A
    // signal or a lost save would therefore come from the old room.
    script.state.status = "FINISHED";
    Publish();
    EXPECT_EQ(signals.Take(), "");
    EXPECT_EQ(Service()->GetConnectedRoom(), current);
    EXPECT_EQ(VNPlayerPrefs::Get<AuctionConnectionData>("CURRENT_AUCTION").ServerEndpoint, GetServer().RoomUrl());
}

TEST_F(OnlineRoom, AFailedJoinOrRejoinChangesNothing)
{
    // Nothing is saved yet, so there is no room to ask. The refusal further down is a `RoomError`
    // instead.
    EXPECT_THROW(Await(Service()->ReconnectToActiveRoom()), AuctionConnectionFailException);
    const auto room = Rejoin();
    EXPECT_ANY_THROW(Await(Service()->ConnectToNewRoom("Atlantis")));
    script.refusesJoins = true;
    EXPECT_THROW(Await(Service()->ReconnectToActiveRoom()), RoomError);

    // The connected room and the saved endpoint are still those of the `Rejoin` above.
    EXPECT_EQ(Service()->GetConnectedRoom(), room);
    EXPECT_EQ(VNPlayerPrefs::Get<AuctionConnectionData>("CURRENT_AUCTION").ServerEndpoint, script.Endpoint());
}

TEST_F(OnlineRoom, ASavedAuctionThatCannotBeReadIsForgottenAndHindersNoJoin)
{
    // A list of numbers cannot be read as the auction's fields.
    VNPlayerPrefs::Set("CURRENT_AUCTION", std::vector<int>{1});
    EXPECT_THROW(Await(Service()->ReconnectToActiveRoom()), AuctionConnectionFailException);
    EXPECT_FALSE(Service()->HasActiveAuction());

    // Written again because the failed rejoin has just removed it; the new join must replace it.
    VNPlayerPrefs::Set("CURRENT_AUCTION", std::vector<int>{1});
    Await(Service()->ConnectToNewRoom("City01"));
    EXPECT_EQ(VNPlayerPrefs::Get<AuctionConnectionData>("CURRENT_AUCTION").ServerEndpoint, GetServer().RoomUrl());
}

TEST_F(OnlineRoom, AJoinThatMayHaveTakenItsSeatIsSavedForTheStartFlowToRejoin)
{
    const auto room = Rejoin();
    // Reads the storage at each call, so every check sees what is saved at that moment.
    const auto saved = [] { return VNPlayerPrefs::Get<AuctionConnectionData>("CURRENT_AUCTION"); };

    // A game server that is never reached has given no seat.
    GetServer().Inject({.path = "request-room",
                        .status = 200,
                        .body = R"({"host":{"ip":"127.0.0.1","port":1},"reservation":{"sessionId":"s"}})"});
    EXPECT_THROW(Await(Service()->ConnectToNewRoom("City01")), SeatNotTaken);
    // The earlier auction stays saved, as its seat is still the one to return to.
    EXPECT_EQ(saved().ServerEndpoint, script.Endpoint());

    // One that takes the join and whose answer is lost may well have.
    GetServer().GetSwitches().muteRooms = true;
    EXPECT_THROW(Await(Service()->ConnectToNewRoom("City01")), RoomError);
    // Saved although the join threw, so that a later start can claim the seat. The connected room
    // stays the old one all the same.
    EXPECT_EQ(saved().ServerEndpoint, GetServer().RoomUrl());
    EXPECT_EQ(saved().CityId, "City01");
    EXPECT_EQ(SeatReservation::Parse(saved().ReservationJson).room.name, "zarvex");
    EXPECT_EQ(Service()->GetConnectedRoom(), room);
}

TEST_F(OnlineRoom, ReadsARankFromAMessageAndIgnoresAllElse)
{
    const auto room = Rejoin();
    // In turn: no JSON, no object, no rank, a rank that is not a number, and an empty text.
    for (const char* text : {"hello", "[1]", "{}", R"({"rank":"high"})", ""})
        script.Say(text);
    Step(3);
    // Checked before the good message, or a text wrongly taken for a rank would go unnoticed.
    EXPECT_FALSE(room->RankedUp());

    script.Say(R"({"rank":7})");
    Step(3);
    EXPECT_TRUE(room->RankedUp());
    EXPECT_EQ(room->GetNewRank(), 7);
}

// Works on the harness's own server without the service, so the handler and the room are built by
// hand.
TEST_F(OnlineRoom, JoinsByNameAndTakesItsSeatBackByItsIds)
{
    ConnectionHandler handler;
    handler.ConnectToServer(GetServer().RoomUrl());
    const auto room = std::make_shared<AuctionRoom>(handler);
    const auto connection = Await(room->Connect("City01"));
    EXPECT_EQ(connection->SessionId, room->GetSessionId());
    // Waits for the first state, so that the drop hits a room that is already showing its lots.
    StepUntil([&] { return room->GetLotCount() > 0; });

    SignalLog signals;
    GetServer().DropSockets();
    StepFor(0.5);
    EXPECT_THAT(signals.Take(), testing::EndsWith("back"));
    // A return that the room makes by itself does not set `Reconnected()`.
    EXPECT_FALSE(room->Reconnected());
}

} // namespace

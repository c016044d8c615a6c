/*
 * Plays a scripted server against a real RoomClient over local sockets, all in one thread. The
 * tests step the frames by hand, and each step delivers socket traffic, advances game time and
 * then runs the waits. What the server receives is kept in heard and what the room reports in
 * seen, and the tests compare these records with the expected ones. A test begins either with
 * BeginJoin, to script the answer itself, or with Join, to start from a room that has shown its
 * first state.
 */
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/room/RoomClient.h"
#include "engine/room/tests/CloseFrame.h"
#include "engine/wire/tests/Fleet.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Wire::FrameKind;
using Wire::Testing::Fleet;

/// A room client against a server that sends only what the test tells it to.
class ScriptedRoom : public testing::Test {
protected:
    // Connections are accepted as plain TCP and then handed to the WebSocket server, so that
    // transport stays at hand for closes that are written raw. Every new connection replaces
    // transport and peer, so both stand for the latest join.
    ScriptedRoom()
    {
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            transport = listener.nextPendingConnection();
            server.handleConnection(transport);
        });
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            // Qt leaves the socket to whoever takes it from the server; as a child of server it is
            // deleted together with it.
            peer->setParent(&server);
            QObject::connect(peer, &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
                // Pings are counted apart, because they would upset the tests that count or list
                // the frames in heard.
                if (const auto frame = Wire::DecodeFrame(bytes.toStdString()); frame.kind != FrameKind::Ping)
                    heard.push_back(frame);
                else if (++pings; answersPings)
                    Send({FrameKind::Pong});
            });
        });
    }

    ~ScriptedRoom() override
    {
        Detail::EndAllRoutines();
        ResetRunState();
    }

    static void Step(double seconds = 0)
    {
        // Traffic comes before the waits, so a routine that runs in this frame already finds what
        // has just arrived. Both ends live in this thread, so neither receives anything between
        // steps.
        QCoreApplication::processEvents();
        Time::Advance(seconds);
        Wait::Run(Wait::Phase::AfterUpdate);
    }

    /// Game time stands still, so that no time-out depends on how fast the sockets are.
    static void StepUntil(const std::function<bool()>& condition)
    {
        const QDeadlineTimer hang(std::chrono::minutes(1));
        while (!condition()) {
            // A failed ASSERT returns from this function only, so after a hang the test goes on
            // with its condition unmet. The limit is in real time, since game time does not move
            // here.
            ASSERT_FALSE(hang.hasExpired());
            Step();
        }
    }

    void Send(const Wire::Frame& frame)
    {
        peer->sendBinaryMessage(QByteArray::fromStdString(Wire::EncodeFrame(frame)));
    }

    // Returns once the greeting has arrived, which is then heard[0]. Only from then on is peer the
    // connection of this join, so nothing may be sent to the client earlier.
    RoomClient::Joining<Fleet> BeginJoin()
    {
        heard.clear();
        const auto joining =
            RoomClient("ws://127.0.0.1:" + std::to_string(listener.serverPort())).JoinOrCreate<Fleet>("depot");
        StepUntil([&] { return !heard.empty(); });
        return joining;
    }

    /// Notices the join a frame late, as a routine that polls it may.
    void Join()
    {
        const auto joining = BeginJoin();
        Send({FrameKind::Joined, R"({"roomId":"r","sessionId":"s"})"});
        // Sent right behind the answer, so the state can arrive before the handlers below are
        // added.
        Send({FrameKind::Patch, Wire::EncodePatch({}, Fleet{.name = "first", .day = 1})});
        StepUntil([&] { return joining.IsDone(); });
        Step();

        seen.clear();
        room = joining.Result();
        // The day is read at the moment of the report, which shows whether the rest of the patch
        // was in place by then.
        room->OnChange.Add([this](const Wire::Change& change) {
            seen.push_back(change.field + " on day " + std::to_string(room->State().day));
        });
        // A long text is recorded by its length, so that a failed comparison does not print all of
        // it.
        room->OnMessage.Add([this](const std::string& text) {
            seen.push_back(text.size() > 16 ? std::to_string(text.size()) + " bytes" : text);
        });
        room->OnError.Add([this] { seen.emplace_back("error"); });
        room->OnClose.Add([this](int code) { seen.push_back(std::to_string(code)); });
        // The patch sets name and day, so two entries mean that the first state has been reported
        // in full.
        StepUntil([&] { return seen.size() >= 2; });
    }

    // The records are declared before the servers and so destroyed after them, when no socket is
    // left to append to them.
    std::vector<Wire::Frame> heard;
    int pings = 0;
    bool answersPings = false;
    std::vector<std::string> seen;
    QTcpServer listener;
    QWebSocketServer server{"", QWebSocketServer::NonSecureMode};
    // The connection under peer, which CloseWith needs for codes that QWebSocket would not send.
    QTcpSocket* transport = nullptr;
    QWebSocket* peer = nullptr;
    std::shared_ptr<Room<Fleet>> room;
};

TEST_F(ScriptedRoom, TheFirstStateWaitsForItsHandlersAndIsWholeWhenReported)
{
    Join();
    // The day is already 1 when the name is reported, so the whole patch was applied before the
    // first handler ran.
    EXPECT_THAT(seen, ElementsAre("name on day 1", "day on day 1"));
    EXPECT_EQ(room->SessionId(), "s");
}

TEST_F(ScriptedRoom, AfterLeavingTheStateStaysAndOnlyTheCloseComes)
{
    Join();
    seen.clear();
    // The room is left from inside a handler, while the patch for day 2 follows right behind the
    // text that triggers it. That patch must be ignored even if it has already arrived.
    room->OnMessage.Add([this] { room->Leave(); });
    room->Send({{"command", "GO"}});
    Send({FrameKind::Text, "bye"});
    Send({FrameKind::Patch, Wire::EncodePatch({}, Fleet{.day = 2})});
    // The three frames are the Join, the command and the Leave.
    StepUntil([&] { return heard.size() == 3; });

    EXPECT_EQ(heard[1].payload, R"({"command":"GO"})");
    EXPECT_EQ(heard[2].kind, FrameKind::Leave);
    EXPECT_THAT(seen, ElementsAre("bye", "1000"));
    EXPECT_EQ(room->State().day, 1);
}

TEST_F(ScriptedRoom, EveryEndingIsReportedOnceWithItsCode)
{
    // With answersPings off the server says nothing more, and twelve seconds of game time are
    // enough for the room to count as lost.
    const auto fallSilent = [] {
        for (int second = 0; second < 12; ++second)
            Step(1);
    };
    const auto closeWith = [this](int code) { return [this, code] { Testing::CloseWith(*transport, code); }; };
    // The largest payload that still arrives: MaxFrameSize - 1 = 262143 bytes. With one more byte
    // the message is over the limit, and the connection ends with 1009.
    const std::string largest(Wire::MaxFrameSize - 1, 'x');
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> endings{
        {[this] { Send({FrameKind::Leave}); }, {"1000"}},
        {[this] { peer->abort(); }, {"1006"}},
        {fallSilent, {"1006"}},
        // A Leave or a close with 1000 is a regular end, only a close that says the messages cannot be read is a
        // broken protocol, and every other close is a loss.
        {closeWith(QWebSocketProtocol::CloseCodeNormal), {"1000"}},
        {closeWith(QWebSocketProtocol::CloseCodeGoingAway), {"1006"}},
        {closeWith(QWebSocketProtocol::CloseCodeDatatypeNotSupported), {"1006"}},
        {closeWith(QWebSocketProtocol::CloseCodePolicyViolated), {"1006"}},
        {closeWith(QWebSocketProtocol::CloseCodeBadOperation), {"1006"}},
        {closeWith(4000), {"1006"}},
        {closeWith(4999), {"1006"}},
        {closeWith(QWebSocketProtocol::CloseCodeProtocolError), {"error", "1002"}},
        {closeWith(QWebSocketProtocol::CloseCodeWrongDatatype), {"error", "1007"}},
        {closeWith(QWebSocketProtocol::CloseCodeTooMuchData), {"error", "1009"}},
        {[this] { Send({FrameKind::Patch, "\x02\x02\x09"}); }, {"error", "1002"}},
        {[this] { Send({FrameKind::Joined, "{}"}); }, {"error", "1002"}},
        {[this] { peer->sendTextMessage("hello"); }, {"error", "1002"}},
        {[&] { Send({FrameKind::Text, largest + 'x'}); }, {"error", "1009"}},
        {[&] { Send({FrameKind::Text, largest}), Send({FrameKind::Leave}); }, {"262143 bytes", "1000"}},
    };
    // Each case joins anew, so its room and peer are its own, and the reports of the first state
    // are cleared before the ending is played.
    for (const auto& [end, expected] : endings) {
        Join();
        seen.clear();
        end();
        StepUntil([&] { return !room->IsOpen(); });
        // Another minute of game time gives a second report the chance to show. The exact
        // comparison also fixes the order, with "error" ahead of the code.
        Step(60);
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(room->State().day, 1);
    }
}

TEST_F(ScriptedRoom, ItHasAnsweredOnlyOnceAPingSentAfterItsStateIsAnswered)
{
    const auto joining = BeginJoin();
    Send({FrameKind::Joined, R"({"roomId":"r","sessionId":"s"})"});
    // The first ping must be out before the state is sent, or its answer would not be one from
    // before the state.
    StepUntil([&] { return joining.IsDone() && pings == 1; });
    room = joining.Result();

    // The answer to the ping before the state, and one that answers nothing.
    Send({FrameKind::Pong});
    Send({FrameKind::Patch, Wire::EncodePatch({}, Fleet{.day = 1})});
    Send({FrameKind::Pong});
    StepUntil([&] { return room->HasState(); });
    // Ten frames let the second Pong arrive while game time stands still.
    for (int frame = 0; frame < 10; ++frame)
        Step();
    EXPECT_FALSE(room->HasAnsweredSinceItsState());

    // Two seconds of game time bring the next ping, the first one sent after the state, and only
    // its answer counts.
    Step(2);
    StepUntil([&] { return pings == 2; });
    Send({FrameKind::Pong});
    StepUntil([&] { return room->HasAnsweredSinceItsState(); });

    // A room cut off keeps its seat: no Leave goes out.
    room->Drop();
    Step();
    EXPECT_FALSE(room->IsOpen());
    // No frame can come from a connection that is gone, so a Join alone in heard proves that no
    // Leave was sent.
    StepUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; });
    EXPECT_THAT(heard, ElementsAre(testing::Field(&Wire::Frame::kind, FrameKind::Join)));
}

TEST_F(ScriptedRoom, ARoomThatAnswersPingsAndNeverShowsItsStateIsCutOffAsLostInRealTime)
{
    answersPings = true;
    const auto joining = BeginJoin();
    Send({FrameKind::Joined, R"({"roomId":"r","sessionId":"s"})"});
    StepUntil([&] { return joining.IsDone(); });
    room = joining.Result();
    room->OnClose.Add([this](int code) { seen.push_back(std::to_string(code)); });

    // The game's clock follows the wall clock here, as it does in a game.
    QElapsedTimer wall;
    wall.start();
    const QDeadlineTimer hang(std::chrono::seconds(int(RoomConnection::StateTime) + 3));
    for (qint64 last = 0; room->IsOpen() && !hang.hasExpired();) {
        QThread::msleep(10);
        const qint64 elapsed = wall.elapsed();
        // Game time advances by the real time since the last step, so 10 milliseconds become 0.01
        // seconds.
        Step(double(elapsed - last) / 1000);
        last = elapsed;
    }
    const double waited = double(wall.elapsed()) / 1000;
    Step();
    EXPECT_FALSE(room->IsOpen());
    // The wall clock starts only after the join is done, so by its count the room may end a little
    // early.
    EXPECT_GE(waited, RoomConnection::StateTime - 0.1);
    EXPECT_LE(waited, RoomConnection::StateTime + 1);
    // At least two pings were answered, so it is the missing state that ends the room and not
    // silence.
    EXPECT_GE(pings, 2);
    EXPECT_THAT(seen, ElementsAre("1006"));

    // One that has shown its state and goes on answering stays.
    Join();
    seen.clear();
    // The same twelve seconds end a room whose pings go unanswered; here answersPings is still on.
    for (int second = 0; second < 12; ++second)
        Step(1);
    EXPECT_TRUE(room->IsOpen());
}

TEST_F(ScriptedRoom, AHandlerMayDropTheRoom)
{
    Join();
    const std::weak_ptr watched = room;
    // This releases the test's reference while the room is still calling its handlers. The weak
    // pointer then shows that nothing else keeps the room alive, and the peer shows that its
    // connection went with it.
    room->OnMessage.Add([this] { room.reset(); });
    Send({FrameKind::Text, "one"});
    Send({FrameKind::Text, "two"});
    StepUntil([&] { return watched.expired() && peer->state() == QAbstractSocket::UnconnectedState; });
}

TEST_F(ScriptedRoom, AFailedJoinSaysWhy)
{
    const std::vector<std::pair<std::function<void()>, std::string>> failures{
        {[this] { Send({FrameKind::Refused, "full"}); }, "full"},
        {[this] { Send({FrameKind::Joined, "[]"}); }, "malformed"},
        {[this] { peer->abort(); }, "hung up"},
        {[this] { peer->close(QWebSocketProtocol::CloseCodeGoingAway); }, "hung up"},
        {[this] { peer->close(QWebSocketProtocol::CloseCodeProtocolError); }, "code 1002"},
        {[this] { Send({FrameKind::Joined, std::string(Wire::MaxFrameSize, ' ')}); }, "code 1009"},
        {[] { Step(16); }, "did not answer"},
    };
    for (const auto& [fail, reason] : failures) {
        const auto joining = BeginJoin();
        // The step of 16 seconds is just past the AnswerTime of 15, and the other cases end
        // without any game time.
        fail();
        StepUntil([&] { return joining.IsDone(); });
        // Result throws anew on every call, so the same failure can be checked for its text and
        // for both types.
        const auto result = [&] { joining.Result(); };
        EXPECT_THAT(result, ThrowsMessage<RoomError>(HasSubstr(reason)));
        // Only a refusal says for certain that no seat was taken.
        EXPECT_EQ(testing::Value(result, testing::Throws<SeatNotTaken>()), reason == "full") << reason;
        const bool isBroken = reason == "malformed" || reason.starts_with("code");
        EXPECT_EQ(testing::Value(result, testing::Throws<RoomProtocolError>()), isBroken) << reason;
        // A seat that the server may have given is handed back where the server can still hear it.
        if (reason != "hung up" && !reason.starts_with("code")) {
            // The Join comes first in heard, so a second frame is what the client sent after the
            // failure.
            StepUntil([&] { return heard.size() > 1; });
            EXPECT_EQ(heard.back().kind, FrameKind::Leave) << reason;
        }
    }

    // None of these endpoints can be reached, so no request goes out and it is certain that no
    // seat was taken.
    for (const char* endpoint : {"ws://127.0.0.1:1", "", "nonsense"}) {
        const auto joining = RoomClient(endpoint).ConsumeSeatReservation<Fleet>(SeatReservation::Parse("{\"room\":3"));
        StepUntil([&] { return joining.IsDone(); });
        EXPECT_THROW(joining.Result(), SeatNotTaken) << endpoint;
    }
}

} // namespace
} // namespace Engine

/*
 * Sends hand-made messages to the room socket to check that a bad connection is refused or closed
 * without harm to the others. A RawClient sends all its messages as soon as it connects and from
 * then on only records the kinds of frames it gets and whether it was closed. These records change
 * only while events are handled, so the tests wait on them through Await.
 */
#include "server/tests/ServerFixture.h"

#include <QWebSocket>

namespace Server {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Wire::FrameKind;

/// A connection that sends whatever bytes it is told to.
struct RawClient {
    RawClient(const std::string& url, const std::vector<std::string>& messages)
    {
        // The handlers are connected before the socket opens, so no signal is missed. The messages
        // are captured by copy because the constructor's argument may be gone by the time the
        // connection stands.
        QObject::connect(&socket, &QWebSocket::connected, [this, messages] {
            for (const std::string& message : messages)
                socket.sendBinaryMessage(QByteArray::fromStdString(message));
        });
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
            received.push_back(Wire::DecodeFrame(bytes.toStdString()).kind);
        });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] { isClosed = true; });
        socket.open(QString::fromStdString(url));
    }

    std::vector<FrameKind> received;
    bool isClosed = false;
    // Declared last and so destroyed first: the handlers write to the two members above, which
    // must still exist if closing the socket raises a signal.
    QWebSocket socket;
};

std::string Join(const Json& request)
{
    return Wire::EncodeFrame({FrameKind::Join, request.dump()});
}

using RoomSockets = ServerFixture;

TEST_F(RoomSockets, MalformedFramesCloseOnlyTheirOwnConnection)
{
    const std::string lobby = Join({{"name", "lobby"}});
    const RawClient bystander(server->RoomUrl(), {lobby});
    const Player before = Me();
    // Each entry is one whole conversation. Those that begin with the lobby join put the bad
    // message after a good one, and joining twice is itself an error.
    const std::vector<std::vector<std::string>> conversations{
        {""},
        {"\x63"},
        {"\x01{"},
        {"\x01" + std::string(50'000, '[')},
        {"\x06"s + R"({"command":"AUCTION_BID"})"},
        {"\x07"},
        {lobby, lobby},
        {lobby, "\x04\xFF"},
        {lobby, "\x06nonsense", "\x08"},
    };
    for (const auto& messages : conversations) {
        const RawClient client(server->RoomUrl(), messages);
        Await([&] { return client.isClosed; });
        // The message is cut to 40 characters so that a failure does not print 50,000 brackets.
        EXPECT_EQ(client.socket.closeCode(), Wire::CloseCode::ProtocolError) << messages.back().substr(0, 40);
    }
    // With its leading byte this message is one byte longer than the largest frame.
    const RawClient flooder(server->RoomUrl(), {lobby, "\x05" + std::string(Wire::MaxFrameSize, 'x')});
    Await([&] { return flooder.isClosed; });

    EXPECT_FALSE(bystander.isClosed);
    EXPECT_EQ(Me(), before);
    // The bystander has sent nothing since its join, and 31 seconds of silence are enough for the
    // server to close it.
    now += 31s;
    server->Tick();
    Await([&] { return bystander.isClosed; });
}

TEST_F(RoomSockets, NobodyTakesASeatThatIsNotTheirs)
{
    const Json reservation = RequestRoom(guest).json()["reservation"];
    const Json ids{{"roomId", reservation["room"]["roomId"]}, {"sessionId", reservation["sessionId"]}};
    const auto withTicket = [&](const Json& ticket) {
        Json request = ids;
        request["ticket"] = ticket;
        return request;
    };
    const auto byName = [](const std::string& token, const std::string& userId) {
        const Json options{{"userToken", token}, {"userId", userId}, {"city", "City01"}, {"character", "char1"}};
        return Json{{"name", "zarvex"}, {"options", options}};
    };
    const RawClient owner(server->RoomUrl(), {Join(withTicket(reservation["ticket"]))});
    Await([&] { return !owner.received.empty(); });
    EXPECT_EQ(owner.received.front(), FrameKind::Joined);

    // In order: no ticket, a wrong one, one of the wrong type, a request that is no object, an
    // unknown room name, options that are no object, a made-up token, and a valid token with
    // another guest's user id.
    for (const Json& request : {ids, withTicket("guess"), withTicket(7), Json(3), Json{{"name", "vault"}},
                                Json{{"name", "zarvex"}, {"options", 1}}, byName("guess", guest.userId),
                                byName(server->CreateGuest().idToken, guest.userId)}) {
        const RawClient intruder(server->RoomUrl(), {Join(request)});
        Await([&] { return intruder.isClosed; });
        // The refusal must arrive as a frame before the connection closes; at(0) throws if nothing
        // came.
        EXPECT_EQ(intruder.received.at(0), FrameKind::Refused) << request;
    }
    server->Tick();
    EXPECT_FALSE(owner.isClosed);
}

} // namespace
} // namespace Server

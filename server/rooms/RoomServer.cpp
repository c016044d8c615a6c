/*
 * Carries auctions over WebSockets. A client reserves a seat through the HTTP route or by joining
 * with a room name, and both ways end in TakeSeat, which ties the socket to a session. After that,
 * Receive decodes its frames, Handle sorts them, and commands change the auction. Publish compares
 * the auction with the last state sent and gives the seated clients the difference, after commands
 * as well as on every Tick. Sockets leave through Close, which keeps the client map and the
 * auction's view of who is connected in step.
 */
#include "server/rooms/RoomServer.h"

#include "engine/wire/Patch.h"
#include "game/auction/protocol/LobbyState.h"
#include "game/auction/protocol/Protocol.h"
#include "server/http/Loopback.h"
#include "server/services/Identity.h"
#include "server/services/Services.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>

namespace Server {
namespace {

using namespace std::chrono_literals;
using namespace Zarvex;
using Wire::FrameKind;
using Wire::TextOrEmpty;
namespace CloseCode = Wire::CloseCode;

/// Clients ping far more often than this.
constexpr Duration SilenceLimit = 30s;

} // namespace

// Connections pass through two servers: the TCP listener takes them in, and the upgrader turns
// them into WebSockets. Both handlers loop until nothing is pending, since one signal may stand
// for several connections.
RoomServer::RoomServer(Backend& host, Router& router) : backend(host), matchmaker(host)
{
    QTcpServer* listener = ListenOnLoopback(backend.options.roomPort, this);
    // Asked of the listener, so that the reservation answer names the port that is really bound.
    port = listener->serverPort();
    connect(listener, &QTcpServer::newConnection, this, [this, listener] {
        while (QTcpSocket* socket = listener->nextPendingConnection())
            upgrader.handleConnection(socket);
    });
    connect(&upgrader, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* socket = upgrader.nextPendingConnection())
            Accept(socket);
    });

    router.Add("GET", "/zarvex-alpha-mm-api/v1/actions/request-room", [this](const Request& request) {
        const Reservation reservation =
            matchmaker.Reserve(GameUserOf(backend, request), request.Query("city"), request.Query("character"));
        return Json{{"reservation", reservation.ToJson()}, {"host", {{"ip", "127.0.0.1"}, {"port", port}}}};
    });
}

RoomServer::~RoomServer()
{
    // The sockets are children of this object, and QObject deletes children after the members are
    // gone. Closing them here cuts their handlers while the client map and the matchmaker still
    // exist.
    DropSockets();
}

// Rooms are published before finished ones are removed, so clients get the last state. The removal
// then makes their seats unfindable, and the loop below closes them in the same tick.
void RoomServer::Tick()
{
    for (AuctionRoom& room : matchmaker.rooms) {
        room.auction.Tick();
        Publish(room);
    }
    matchmaker.rooms.remove_if([](const AuctionRoom& room) { return room.auction.IsOver(); });

    for (QWebSocket* socket : Sockets()) {
        const Client& client = clients.at(socket);
        if (HasLostItsSeat(client))
            Close(socket, CloseCode::Normal);
        else if (backend.Now() - client.lastHeard > SilenceLimit)
            Close(socket, CloseCode::Lost);
    }
}

void RoomServer::DropSockets()
{
    for (QWebSocket* socket : Sockets())
        Close(socket, CloseCode::Lost);
}

void RoomServer::Accept(QWebSocket* socket)
{
    socket->setParent(this);
    socket->setMaxAllowedIncomingFrameSize(Wire::MaxFrameSize);
    // Set beside the frame limit because a message can be put together from several frames.
    socket->setMaxAllowedIncomingMessageSize(Wire::MaxFrameSize);
    clients[socket] = {backend.Now()};
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, socket](const QByteArray& bytes) { Receive(socket, bytes); });
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket] { Close(socket, CloseCode::ProtocolError); });
    // Queued, because a failed write reports the loss at once, in the middle of a loop over the clients.
    const auto forget = [this, alive = QPointer(socket)] { Close(alive, CloseCode::Lost); };
    // The socket may be deleted before the queued call runs. The QPointer is null by then, which
    // is no key in the map, so Close returns at once.
    connect(socket, &QWebSocket::disconnected, this, forget, Qt::QueuedConnection);
}

void RoomServer::Receive(QWebSocket* socket, const QByteArray& bytes)
{
    // Stamped before decoding, so any binary message counts as a sign of life.
    clients.at(socket).lastHeard = backend.Now();
    try {
        Handle(socket, Wire::DecodeFrame({bytes.constData(), static_cast<std::size_t>(bytes.size())}));
    } catch (const Wire::Malformed&) {
        // A broken frame ends the connection without an explanation, whereas a refused request
        // below is told its reason first. This handler has to stay ahead of the general one to
        // keep the two apart.
        Close(socket, CloseCode::ProtocolError);
    } catch (const std::exception& refusal) {
        Send(socket, {FrameKind::Refused, refusal.what()});
        Close(socket, CloseCode::Normal);
    }
}

// Answers pings first, so a client may ping before it has joined. The other frames depend on
// whether it has a room yet.
void RoomServer::Handle(QWebSocket* socket, const Wire::Frame& frame)
{
    const Client& client = clients.at(socket);
    if (frame.kind == FrameKind::Ping)
        return Send(socket, {FrameKind::Pong});
    // Throws in two cases: no room yet and a frame other than Join, or a room already and another
    // Join.
    if (client.roomId.empty() != (frame.kind == FrameKind::Join))
        throw Wire::Malformed("A client joins first, and only once");
    if (HasLostItsSeat(client))
        return Close(socket, CloseCode::Normal);

    switch (frame.kind) {
    case FrameKind::Join:
        return Join(socket, Wire::ParseJson(frame.payload));
    case FrameKind::Object:
        return Command(client, Wire::ParseJson(frame.payload));
    case FrameKind::Text:
        return;
    case FrameKind::Leave:
        if (AuctionRoom* room = matchmaker.Find(client.roomId))
            room->auction.Leave(client.sessionId, frame.payload == Wire::UnansweredJoin);
        return Close(socket, CloseCode::Normal);
    default:
        throw Wire::Malformed("Only a server sends this frame");
    }
}

// A request with a name asks for a new place; one without it redeems a seat that was reserved
// earlier, by room id, session id and ticket.
void RoomServer::Join(QWebSocket* socket, const Json& request)
{
    if (request.contains("name"))
        JoinByName(socket, TextOrEmpty(request, "name"), request.value("options", Json::object()));
    else
        TakeSeat(socket, TextOrEmpty(request, "roomId"), TextOrEmpty(request, "sessionId"),
                 TextOrEmpty(request, "ticket"));
}

void RoomServer::JoinByName(QWebSocket* socket, const std::string& name, const Json& options)
{
    // The lobby has no auction behind it: its name serves as the room id, the session id is made
    // up on the spot, and the state is sent once.
    if (name == Protocol::LobbyRoomName)
        return Admit(socket, name, UnguessableId(), Wire::EncodePatch({}, LobbyState{"Welcome to the yard!"}));

    Require(name == Protocol::AuctionRoomName, Status::NotFound, "There is no room of that name");
    const std::string userId = GameUserOf(backend, TextMember(options, "userToken"));
    Require(userId == TextMember(options, "userId"), Status::Forbidden, "The token is another user's");
    const auto [room, seat] = matchmaker.Reserve(userId, TextMember(options, "city"), TextMember(options, "character"));
    // A fresh reservation goes through the same checks as one that was fetched over HTTP, using
    // its own ticket.
    TakeSeat(socket, room.id, seat.sessionId, seat.ticket);
}

void RoomServer::TakeSeat(QWebSocket* socket, const std::string& roomId, const std::string& sessionId,
                          const std::string& ticket)
{
    AuctionRoom* room = matchmaker.Find(roomId);
    const Seat* seat = room ? room->auction.FindSeat(sessionId) : nullptr;
    // Comes first because the lines below dereference both the room and the seat.
    Require(seat && !seat->hasLeft && room->auction.CanBeJoined(), Status::NotFound, "There is no such seat");
    Require(!seat->wasTaken || !backend.switches.refuseRejoins, Status::Conflict, "The room takes nobody back");
    // The ids alone, which rivals know too, only resume a session that has dropped.
    const bool hasDropped = seat->wasTaken && !room->auction.State().players.Find(sessionId)->connected;
    // A ticket has to match whether or not the seat was taken before. Without one, the seat must
    // have been taken and its player must be disconnected at this moment.
    Require(ticket.empty() ? hasDropped : MatchesSecret(ticket, seat->ticket), Status::Forbidden,
            "The seat is somebody else's");

    // Has to happen before Connect: Close reports a disconnect for the same session, which would
    // otherwise mark the newcomer as gone. The new socket itself has no session id until Admit, so
    // the loop passes it by.
    for (QWebSocket* earlier : Sockets()) {
        if (clients.at(earlier).sessionId == sessionId)
            Close(earlier, CloseCode::Normal);
    }
    room->auction.Connect(sessionId);
    // Brings the published state up to date while the new socket is not yet tied to the session,
    // so it gets no difference to a state it does not have. Admit then sends it the whole state as
    // a patch from nothing.
    Publish(*room);
    Admit(socket, roomId, sessionId, Wire::EncodePatch({}, room->published));
}

void RoomServer::Admit(QWebSocket* socket, const std::string& roomId, const std::string& sessionId,
                       const std::string& state)
{
    clients.at(socket) = {backend.Now(), roomId, sessionId};
    Send(socket, {FrameKind::Joined, Wire::WriteJson({{"roomId", roomId}, {"sessionId", sessionId}})});
    Send(socket, {FrameKind::Patch, state});
}

// A lobby client finds no room here, so its message has no effect. An unknown command changes
// nothing either, and Publish then sends only what had changed anyway.
void RoomServer::Command(const Client& client, const Json& message)
{
    AuctionRoom* room = matchmaker.Find(client.roomId);
    if (!room)
        return;
    const std::string command = TextOrEmpty(message, Protocol::CommandKey);
    if (command == Protocol::BidCommand)
        room->auction.Bid(client.sessionId);
    else if (command == Protocol::LotReadyCommand)
        room->auction.Ready(client.sessionId);
    Publish(*room);
}

// Does nothing while the state equals the published one, so it may be called after any change or
// none.
void RoomServer::Publish(AuctionRoom& room)
{
    const AuctionState& state = room.auction.State();
    if (state == room.published)
        return;
    // Worked out before the published state is overwritten, because it needs the old status. It is
    // true just for the update that switches to the payout.
    const bool isPayout = state.status == Protocol::RewardsSent && room.published.status != state.status;
    // Encoded once for the whole room, since its clients share the same published state.
    const Wire::Frame patch{FrameKind::Patch, Wire::EncodePatch(room.published, state)};
    room.published = state;

    for (const auto& [socket, client] : clients) {
        const Seat* seat = room.auction.FindSeat(client.sessionId);
        if (!seat)
            continue;
        // The client reads its new rank when it sees the payout, so the rank goes first.
        if (isPayout && seat->newRank)
            Send(socket, {FrameKind::Text, Wire::WriteJson({{Protocol::RankKey, *seat->newRank}})});
        Send(socket, patch);
    }
}

// False for a client that has not joined or is in the lobby. True once the room is gone, the seat
// cannot be found or its player has left.
bool RoomServer::HasLostItsSeat(const Client& client)
{
    if (client.roomId.empty() || client.roomId == Protocol::LobbyRoomName)
        return false;
    const AuctionRoom* room = matchmaker.Find(client.roomId);
    const Seat* seat = room ? room->auction.FindSeat(client.sessionId) : nullptr;
    return !seat || seat->hasLeft;
}

void RoomServer::Send(QWebSocket* socket, const Wire::Frame& frame) const
{
    if (backend.switches.muteRooms || !socket->isValid())
        return;
    socket->sendBinaryMessage(QByteArray::fromStdString(Wire::EncodeFrame(frame)));
    socket->flush();
}

// May be called repeatedly for one socket: the first call takes the entry out of the map, and
// later ones find nothing and return. Rivals see the disconnect with the next Publish, not from
// here.
void RoomServer::Close(QWebSocket* socket, int code)
{
    const auto entry = clients.extract(socket);
    if (!entry)
        return;
    if (AuctionRoom* room = matchmaker.Find(entry.mapped().roomId))
        room->auction.Disconnect(entry.mapped().sessionId);

    // Cuts the handlers first, so that closing does not report back to this object.
    socket->disconnect(this);
    if (code == CloseCode::Normal)
        Send(socket, {FrameKind::Leave});
    if (code == CloseCode::Lost || !socket->isValid())
        socket->abort();
    else
        socket->close(static_cast<QWebSocketProtocol::CloseCode>(code));
    // Deferred because Close can run inside one of the socket's own signals.
    socket->deleteLater();
}

// A copy, so that callers can close sockets, and thereby erase clients, while they loop over it.
std::vector<QWebSocket*> RoomServer::Sockets() const
{
    std::vector<QWebSocket*> sockets;
    for (const auto& [socket, client] : clients)
        sockets.push_back(socket);
    return sockets;
}

} // namespace Server

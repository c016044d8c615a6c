/*
 * Keeps the client's end of a room connection: it joins, then handles messages and pings once per
 * frame until the connection ends. Open sends the join, waits for its answer and starts Run, which
 * calls Update each frame. A null socket is what marks the room as closed. Whoever closes it, be
 * it a handler, a timeout or the server, Update notices the missing socket, raises OnClose and
 * ends the loop.
 */
#include "engine/room/Room.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/room/RoomSocket.h"

namespace Engine {
namespace {

using Wire::FrameKind;
namespace CloseCode = Wire::CloseCode;

constexpr double PingInterval = 2;
// In seconds, like the ping interval. With pings at 0, 2, 4, 6 and 8 unanswered, the connection is
// given up at 10.
constexpr double SilenceLimit = 10;
constexpr int FramesToSubscribe = 3;

std::string BrokenProtocolClose(int code)
{
    return fmt::format("The connection was closed with code {}, as one whose messages cannot be read", code);
}

} // namespace

// Defined here, where RoomSocket is a complete type, as the unique_ptr to it requires.
RoomConnection::RoomConnection() = default;
RoomConnection::~RoomConnection() = default;

void RoomConnection::Send(const Json& object)
{
    if (socket)
        socket->Send({FrameKind::Object, ToText(object)});
}

void RoomConnection::SendText(const std::string& text)
{
    if (socket)
        socket->Send({FrameKind::Text, text});
}

void RoomConnection::Leave()
{
    Depart({});
}

void RoomConnection::Drop()
{
    if (socket)
        Close(CloseCode::Lost);
}

void RoomConnection::Depart(std::string_view note)
{
    if (!socket)
        return;
    // The frame has to go out before Close, which gives the socket away.
    socket->Send({FrameKind::Leave, std::string(note)});
    Close(CloseCode::Normal);
}

Task<> RoomConnection::Open(std::string endpoint, Json request, double answerTime)
{
    socket = std::make_unique<RoomSocket>(endpoint, Wire::Frame{FrameKind::Join, ToText(request)});
    const double deadline = Time::Unscaled() + answerTime;
    co_await NextFrame();
    co_await Until([&] { return socket->HasMessage() || socket->HasEnded() || Time::Unscaled() >= deadline; });

    // A join that the server took but answered too late, or unreadably, would hold a seat that nobody here knows of,
    // and the room would play it out and pay it: the seat is given back, as one that this player never saw.
    if (!socket->HasMessage()) {
        // Read before Depart, after which there is no socket left to ask. A message is looked for
        // first, so an answer that came just before a hang-up still counts.
        const bool hasEnded = socket->HasEnded();
        const bool wasReached = socket->WasReached();
        const int endingCode = socket->EndingCode();
        Depart(Wire::UnansweredJoin);
        // Tested first because a server that was never reached cannot have given a seat, whereas
        // the errors below leave that open.
        if (!wasReached)
            throw SeatNotTaken("Cannot connect to the game server");
        if (hasEnded && CloseCode::IsProtocolBreak(endingCode))
            throw RoomProtocolError(BrokenProtocolClose(endingCode));
        throw RoomError(hasEnded ? "The game server hung up" : "The game server did not answer");
    }
    try {
        ReadAnswer(socket->TakeMessage());
        showBy = Time::Unscaled() + StateTime;
    } catch (const RoomError&) {
        Depart(Wire::UnansweredJoin);
        throw;
    }
    // Not awaited, so the join finishes now. The weak reference lets the room go when its last
    // user drops it, which requires the room to be owned by a shared_ptr.
    Run(weak_from_this());
}

void RoomConnection::ReadAnswer(const std::string& bytes)
{
    try {
        const Wire::Frame answer = Wire::DecodeFrame(bytes);
        if (answer.kind == FrameKind::Refused)
            throw SeatNotTaken("The room refused the join: " + answer.payload);

        // An answer of any other kind leaves the ids empty and so fails below like one that names
        // no seat.
        const Json ids = answer.kind == FrameKind::Joined ? Wire::ParseJson(answer.payload) : Json();
        roomId = Wire::TextOrEmpty(ids, "roomId");
        sessionId = Wire::TextOrEmpty(ids, "sessionId");
        if (roomId.empty() || sessionId.empty())
            throw Wire::Malformed("It names no seat");
    } catch (const Wire::Malformed& error) {
        // Turned into a RoomError so that Open catches it and gives the seat back.
        throw RoomProtocolError(fmt::format("The answer to the join is malformed: {}", error.what()));
    }
}

Task<> RoomConnection::Run(std::weak_ptr<RoomConnection> room)
{
    for (int frame = 0; frame < FramesToSubscribe; ++frame)
        co_await NextFrame();

    // The room is held only while it updates, during which a handler may drop every other reference.
    const auto update = [&room] {
        const auto held = room.lock();
        return held && held->Update();
    };
    while (update())
        co_await NextFrame();
}

bool RoomConnection::Update()
{
    try {
        // The socket is checked again for each message, as handling the last one may have closed
        // the room.
        while (socket && socket->HasMessage())
            Handle(Wire::DecodeFrame(socket->TakeMessage()));
    } catch (const Wire::Malformed& error) {
        // Closed before the event, so a handler already finds the room shut; messages still queued
        // are dropped.
        Close(CloseCode::ProtocolError);
        RunLogged([&] { OnError.Raise(error.what()); });
    }

    if (socket)
        KeepAlive();
    // Asked again because KeepAlive may just have closed the room. Returning false after OnClose
    // ends Run, so the event comes once.
    if (socket)
        return true;
    RunLogged([&] { OnClose.Raise(closeCode); });
    return false;
}

void RoomConnection::Handle(const Wire::Frame& frame)
{
    // Any frame proves the server alive, not just a pong.
    unansweredSince.reset();
    switch (frame.kind) {
    case FrameKind::Patch: {
        const Wire::Changes changes = Apply(frame.payload);
        // Taken at the first state only. If two pings went out before it, the first two answers
        // prove nothing and the third shows that the server still hears this client.
        if (!std::exchange(hasState, true))
            pingsBeforeState = pingsSent;
        for (const Wire::Change& change : changes) {
            // A handler may leave the room halfway through a patch; the remaining changes are then
            // not raised.
            if (IsOpen())
                RunLogged([&] { OnChange.Raise(change); });
        }
        break;
    }
    case FrameKind::Text:
        RunLogged([&] { OnMessage.Raise(frame.payload); });
        break;
    case FrameKind::Leave:
        Close(CloseCode::Normal);
        break;
    case FrameKind::Pong:
        // One that answers no ping proves nothing.
        pingsAnswered = std::min(pingsAnswered + 1, pingsSent);
        break;
    default:
        throw Wire::Malformed("The frame is out of turn");
    }
}

// Silence counts from a ping, so that one long frame on this side is not taken for a dead server.
void RoomConnection::KeepAlive()
{
    const double now = Time::Unscaled();
    // Update has handled the queued messages by now, so what the server sent before hanging up is
    // not lost.
    if (socket->HasEnded()) {
        EndAsThePeerDid(socket->EndingCode());
    } else if (unansweredSince && now - *unansweredSince >= SilenceLimit) {
        Close(CloseCode::Lost);
    } else if (!HasAnsweredSinceItsState() && now >= showBy) {
        // A room that answers pings and shows nothing would keep its player waiting for ever.
        Log::Warning("The game server did not show the room within {} s of taking the join", StateTime);
        Close(CloseCode::Lost);
    } else if (now >= nextPing) {
        socket->Send({FrameKind::Ping});
        ++pingsSent;
        nextPing = now + PingInterval;
        // Keeps the time of the oldest unanswered ping: after pings at 0 and 2 it is still 0, so
        // sending more does not put off the limit.
        unansweredSince = unansweredSince.value_or(now);
    }
}

void RoomConnection::EndAsThePeerDid(int code)
{
    switch (CloseCode::EndingOf(code)) {
    case CloseCode::Ending::Regular:
        Close(CloseCode::Normal);
        break;
    case CloseCode::Ending::Broken:
        // Keeps the server's own code for OnClose, while the other endings are reduced to Normal
        // or Lost.
        Close(code);
        RunLogged([&] { OnError.Raise(BrokenProtocolClose(code)); });
        break;
    case CloseCode::Ending::Lost:
        Close(CloseCode::Lost);
        break;
    }
}

void RoomConnection::Close(int code)
{
    closeCode = code;
    // Needs an open socket, so callers check first. The member is null before the socket's own
    // Close runs, and the socket is destroyed at the end of the statement.
    std::exchange(socket, nullptr)->Close(code);
}

} // namespace Engine

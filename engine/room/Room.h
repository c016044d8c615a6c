#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/flow/Task.h"
#include "engine/wire/Frame.h"
#include "engine/wire/Patch.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

class RoomSocket;

/// A join that was refused or got no answer.
struct RoomError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A join whose answer broke the room protocol.
struct RoomProtocolError : RoomError {
    using RoomError::RoomError;
};

/// A join that certainly took no seat: the server said no, or was never reached. Any other failed join may have
/// taken one.
struct SeatNotTaken : RoomError {
    using RoomError::RoomError;
};

/// A joined room, whatever its state. Dropping the last reference cuts the connection without giving up the seat.
///
/// Its events are raised within a frame, and not before the third frame after the join has finished, so that whoever
/// awaits or polls the join can subscribe first.
class RoomConnection : public std::enable_shared_from_this<RoomConnection> {
public:
    /// A room that has not shown its state, and answered a ping sent after it, this long after taking the join is cut
    /// off as lost, whichever way it was joined.
    static constexpr double StateTime = 5;

    RoomConnection();
    virtual ~RoomConnection();

    const std::string& Id() const { return roomId; }
    const std::string& SessionId() const { return sessionId; }
    bool IsOpen() const { return socket != nullptr; }
    /// Whether a state has come that could be read. Until then the server has shown nothing of the room.
    bool HasState() const { return hasState; }
    /// Whether the server has answered a ping sent after its first state, and so still hears this client after
    /// showing it the room.
    bool HasAnsweredSinceItsState() const { return hasState && pingsAnswered > pingsBeforeState; }

    // Once the room is closed these do nothing.
    void Send(const Json& object);
    void SendText(const std::string& text);
    /// Gives the seat up. The state stays as it is, and only OnClose still comes.
    void Leave();
    /// Cuts the connection as a drop would, keeping the seat. The state stays as it is, and only OnClose still comes.
    void Drop();

    /// Raised for each change of a patch, in field-index order, once the whole patch is applied.
    Event<const Wire::Change&> OnChange;
    Event<const std::string&> OnMessage;
    /// The server broke the protocol; OnClose follows.
    Event<const std::string&> OnError;
    /// Raised once, with Normal for a regular end, the code of a broken protocol, or Lost (Wire::CloseCode::EndingOf).
    Event<int> OnClose;

private:
    friend class RoomClient;

    virtual Wire::Changes Apply(std::string_view patch) = 0;

    Task<> Open(std::string endpoint, Json request, double answerTime);
    void ReadAnswer(const std::string& bytes);
    void Depart(std::string_view note);
    static Task<> Run(std::weak_ptr<RoomConnection> room);
    /// False once OnClose has been raised.
    bool Update();
    void Handle(const Wire::Frame& frame);
    void KeepAlive();
    void EndAsThePeerDid(int code);
    void Close(int code);

    std::unique_ptr<RoomSocket> socket;
    std::string roomId;
    std::string sessionId;
    int closeCode = Wire::CloseCode::Lost;
    bool hasState = false;
    double nextPing = 0;
    double showBy = 0;
    std::optional<double> unansweredSince;
    // A server answers pings in the order they were sent, so the nth answer is that of the nth ping.
    int pingsSent = 0;
    int pingsAnswered = 0;
    int pingsBeforeState = 0;
};

/// A joined room and the copy of its state that the server keeps up to date.
template <Wire::Schema T>
class Room final : public RoomConnection {
public:
    /// Empty until the first patch has been applied.
    const T& State() const { return state; }

private:
    Wire::Changes Apply(std::string_view patch) override { return Wire::ApplyPatch(state, patch); }

    T state;
};

} // namespace Engine

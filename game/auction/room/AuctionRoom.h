#pragma once

#include "game/auction/protocol/AuctionState.h"
#include "game/auction/room/IAuctionRoom.h"
#include "game/core/rooms/ConnectionHandler.h"

namespace Zarvex {

/// An auction on a game server. It turns the changes of the state into signals, and rejoins by itself after a drop.
class AuctionRoom final : public IAuctionRoom, public Owner, public std::enable_shared_from_this<AuctionRoom> {
public:
    /// A start gives the room of a saved auction this long to answer the rejoin, show its players and answer a ping,
    /// so that a room that has fallen silent, and is kept as out of reach, costs each start no more than this.
    static constexpr double StartRejoinTime = 3;

    explicit AuctionRoom(ConnectionHandler handler) : connectionHandler(std::move(handler)) {}

    /// Joins by name, without matchmaking.
    Task<std::optional<AuctionConnectionData>> Connect(std::string city) override;
    Task<AuctionConnectionData> ConnectWithReservation(std::string reservationJson, std::string city,
                                                       bool isReconnect) override;
    Task<> Reconnect(std::string roomId, std::string sessionId) override;
    /// Gives the seat up, and ends a reconnection that is under way.
    void LeaveRoom() override;
    void SendBid() override;
    void SendLotReady() override;

    std::string GetRoomId() const override;
    std::string GetSessionId() const override;

    /// Stops listening to the server and cuts the connection, so that no more signals or events come. The seat is not
    /// given up, and the queries go on answering from the last state.
    void Detach();
    /// The room was left, closed by the server or lost for good: nothing more will come.
    bool HasEnded() const { return hasEnded; }
    /// Whether a later start should leave the room alone: it ended the connection itself, or it has broken the room
    /// protocol since it last stood and would most likely break it again.
    bool IsBeyondRejoining() const { return hasEndedRegularly || hasBrokenProtocol; }
    /// Whether the room has answered a ping since its state came, and so hears the player as well as showing the room.
    bool IsAnswering() const { return room && room->HasAnsweredSinceItsState(); }

private:
    using LiveRoom = Room<AuctionState>;

    const AuctionState& State() const override;

    void Enter(std::shared_ptr<LiveRoom> joined);
    void StopListening();
    void RecordConnection(AuctionConnectionData data);
    void SendCommand(const char* command);

    void OnChange(const Wire::Change& change);
    void ReportChangesSince(const AuctionState& before);
    void OnMessage(const std::string& message);
    void OnClose(int code);
    Task<> RestoreConnection();
    Task<bool> TryToRejoin();

    ConnectionHandler connectionHandler;
    std::shared_ptr<LiveRoom> room;
    /// After a rejoin it answers the queries until the new room's first state has come.
    std::shared_ptr<LiveRoom> droppedRoom;
    bool hasEnded = false;
    /// A reconnection is under way, and it counts a room that closes before it has settled as a failed attempt.
    bool isRestoring = false;
    bool hasBrokenProtocol = false;
    bool hasEndedRegularly = false;
};

} // namespace Zarvex

#pragma once

#include "game/auction/protocol/LobbyState.h"
#include "game/core/rooms/ConnectionHandler.h"

namespace Zarvex {

// All three are dispatched by type alone; the last one never, since the room does not give up.
struct LostLobbyConnectionSignal : Signal {};
struct OnLobbyReconnectSignal : Signal {};
struct OnLobbyReconnectionFailureSignal : Signal {};

/// A client of the game servers' lobby room, which rejoins by itself for as long as it exists.
class LobbyRoom : public Owner {
public:
    explicit LobbyRoom(std::shared_ptr<ConnectionHandler> handler) : connectionHandler(std::move(handler)) {}

    Task<> Connect();
    /// Null before a join.
    const LobbyState* State() const { return room ? &room->State() : nullptr; }

private:
    void OnClose(int code);
    Task<> Rejoin();

    std::shared_ptr<ConnectionHandler> connectionHandler;
    std::shared_ptr<Room<LobbyState>> room;
};

} // namespace Zarvex

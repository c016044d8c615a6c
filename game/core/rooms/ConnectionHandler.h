#pragma once

#include "engine/room/RoomClient.h"
#include "game/core/Zarvex.h"

#include <optional>

namespace Zarvex {

/// The room operations of one game server. Each yields a room with the state T, or fails with RoomError.
class ConnectionHandler {
public:
    /// Opens no connection; until it is called, the operations throw.
    void ConnectToServer(std::string serverEndpoint)
    {
        endpoint = std::move(serverEndpoint);
        client.emplace(endpoint);
    }

    /// Empty before ConnectToServer.
    const std::string& GetEndpoint() const { return endpoint; }

    template <class T>
    RoomClient::Joining<T> ConsumeSeatReservation(const std::string& reservationJson,
                                                  double answerTime = RoomClient::AnswerTime) const
    {
        return client.value().ConsumeSeatReservation<T>(SeatReservation::Parse(reservationJson), answerTime);
    }

    template <class T>
    RoomClient::Joining<T> CreateOrJoinRoom(const std::string& roomName, const Json& options = Json::object()) const
    {
        return client.value().JoinOrCreate<T>(roomName, options);
    }

    template <class T>
    RoomClient::Joining<T> CreateRoom(const std::string& roomName) const
    {
        return client.value().Create<T>(roomName);
    }

    template <class T>
    RoomClient::Joining<T> JoinRoom(const std::string& roomName) const
    {
        return client.value().Join<T>(roomName);
    }

    template <class T>
    RoomClient::Joining<T> Reconnect(const std::string& roomId, const std::string& sessionId,
                                     double answerTime = RoomClient::AnswerTime) const
    {
        return client.value().Reconnect<T>(roomId, sessionId, answerTime);
    }

private:
    std::string endpoint;
    std::optional<RoomClient> client;
};

} // namespace Zarvex

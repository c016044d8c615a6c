#pragma once

#include "engine/room/Room.h"
#include "engine/room/SeatReservation.h"

namespace Engine {

/// Joins the rooms of one game server. A join fails with RoomError, is never done at once and may outlive the client.
class RoomClient {
public:
    template <class State>
    using Joining = Task<std::shared_ptr<Room<State>>>;

    /// How long a join waits for its answer, unless it is given a time of its own.
    static constexpr double AnswerTime = 15;

    /// "ws://host:port"
    explicit RoomClient(std::string serverEndpoint) : endpoint(std::move(serverEndpoint)) {}

    /// The same reservation takes the seat back after a drop or a restart.
    template <class State>
    Joining<State> ConsumeSeatReservation(const SeatReservation& seat, double answerTime = AnswerTime) const
    {
        return Enter<State>(endpoint,
                            {{"roomId", seat.room.roomId}, {"sessionId", seat.sessionId}, {"ticket", seat.ticket}},
                            answerTime);
    }

    template <class State>
    Joining<State> Reconnect(const std::string& roomId, const std::string& sessionId,
                             double answerTime = AnswerTime) const
    {
        return Enter<State>(endpoint, {{"roomId", roomId}, {"sessionId", sessionId}}, answerTime);
    }

    template <class State>
    Joining<State> JoinOrCreate(const std::string& name, const Json& options = Json::object()) const
    {
        return Enter<State>(endpoint, ByName("joinOrCreate", name, options));
    }

    template <class State>
    Joining<State> Create(const std::string& name, const Json& options = Json::object()) const
    {
        return Enter<State>(endpoint, ByName("create", name, options));
    }

    template <class State>
    Joining<State> Join(const std::string& name, const Json& options = Json::object()) const
    {
        return Enter<State>(endpoint, ByName("join", name, options));
    }

private:
    static Json ByName(const char* method, const std::string& name, const Json& options)
    {
        return {{"name", name}, {"method", method}, {"options", options}};
    }

    template <class State>
    static Joining<State> Enter(std::string server, Json request, double answerTime = AnswerTime)
    {
        const auto room = std::make_shared<Room<State>>();
        co_await room->Open(std::move(server), std::move(request), answerTime);
        co_return room;
    }

    std::string endpoint;
};

} // namespace Engine

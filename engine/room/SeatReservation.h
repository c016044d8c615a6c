#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A seat that matchmaking has set aside.
struct SeatReservation {
    /// The room that the seat is in.
    struct RoomInfo {
        unsigned clients = 0;
        unsigned maxClients = 0;
        std::string name;
        std::string roomId;
        std::string processId;
    };

    /// Whatever is missing or unreadable stays zero, and the join then fails.
    static SeatReservation Parse(std::string_view json);

    RoomInfo room;
    std::string sessionId;
    /// The secret that proves the seat.
    std::string ticket;
    int code = 0;
    std::string error;
};

} // namespace Engine

#pragma once

#include "server/rooms/Auction.h"

#include <list>

namespace Server {

/// A running auction under its room id.
struct AuctionRoom {
    std::string id;
    Auction auction;
    /// The state as the room's clients have it.
    Zarvex::AuctionState published{};
};

/// A seat in a room.
struct Reservation {
    const AuctionRoom& room;
    const Seat& seat;

    Json ToJson() const;
};

/// Owns the auction rooms and seats players in them.
class Matchmaker {
public:
    explicit Matchmaker(Backend& host) : backend(host) {}

    /// Refuses a player who may not enter the city. Any seat that the player held before is given up.
    Reservation Reserve(const std::string& userId, const std::string& cityId, const std::string& character);
    AuctionRoom* Find(const std::string& roomId);

    std::list<AuctionRoom> rooms;

private:
    void GiveUpSeats(const std::string& userId);
    AuctionRoom& RoomWithASeat(const City& city);

    Backend& backend;
};

} // namespace Server

/*
 * Decides whether a player may enter a city and seats them in an auction there, in a gathering
 * room with a free seat or else in a new one. Reserve makes its checks before it gives up older
 * seats, so a refused request costs the player nothing. The reservation only refers to the room
 * and the seat, so it has to be used while both exist; ToJson turns it into the client's answer.
 */
#include "server/rooms/Matchmaker.h"

#include "game/auction/protocol/Protocol.h"
#include "server/services/Services.h"

namespace Server {

Json Reservation::ToJson() const
{
    const Json roomInfo{{"clients", room.auction.Seats().size()},
                        {"maxClients", Auction::SeatCount},
                        {"name", Zarvex::Protocol::AuctionRoomName},
                        {"roomId", room.id},
                        {"processId", "local"}};
    return {{"room", roomInfo}, {"sessionId", seat.sessionId}, {"ticket", seat.ticket}, {"code", 0}, {"error", ""}};
}

Reservation Matchmaker::Reserve(const std::string& userId, const std::string& cityId, const std::string& character)
{
    RequireGameOpen(backend);
    const Player player = backend.LoadPlayer(userId);
    const City& city = backend.content.GetCity(cityId);
    Require(std::ranges::count(backend.content.characters, character) > 0, Status::NotFound,
            "There is no such character");
    Require(player.currencies.rank >= backend.content.RankOf(city), Status::Forbidden, "The city is still locked");

    // Money that is bid in an abandoned auction cannot be bid again.
    int money = player.currencies.softCurrency;
    // With 1000 in hand and 300 owed in a room, 700 must reach the city's minimum, and 700 is also
    // what the new seat may spend.
    for (const AuctionRoom& room : rooms)
        money -= room.auction.Owed(userId);
    Require(money >= city.minimumMoney, Status::Conflict, "The player has too little money for this city");

    GiveUpSeats(userId);
    AuctionRoom& room = RoomWithASeat(city);
    return {room, room.auction.Reserve(player, character, money)};
}

AuctionRoom* Matchmaker::Find(const std::string& roomId)
{
    const auto room = std::ranges::find(rooms, roomId, &AuctionRoom::id);
    return room == rooms.end() ? nullptr : &*room;
}

void Matchmaker::GiveUpSeats(const std::string& userId)
{
    for (AuctionRoom& room : rooms) {
        const auto& seats = room.auction.Seats();
        // The id is copied because the original lives in the seat list that GiveUp works on.
        if (const auto seat = std::ranges::find(seats, userId, &Seat::userId); seat != seats.end())
            room.auction.GiveUp(std::string(seat->sessionId));
    }
}

AuctionRoom& Matchmaker::RoomWithASeat(const City& city)
{
    for (AuctionRoom& room : rooms) {
        const Auction& auction = room.auction;
        if (auction.Venue().id == city.id && auction.IsGathering() && auction.Seats().size() < Auction::SeatCount)
            return room;
    }
    // A list leaves its elements in place, so references to other rooms survive the addition.
    return rooms.emplace_back(AuctionRoom{UnguessableId(), Auction(backend, city)});
}

} // namespace Server

#pragma once

#include "engine/core/Json.h"
#include "engine/core/Time.h"

#include <string>

namespace Zarvex {

enum class AuctionStatus { WAITING, PLAY, FINISHED, REWARDS, REWARDS_ERROR };
enum class LotStatus { WAITING, INSPECT, PLAY, FINISHED };

namespace Auction {

/// A bidder as the room showed them at one moment.
struct PlayerData {
    std::string PlayerName;
    /// The session id.
    std::string PlayerId;
    std::string PlayerPhoto;
    int Money = 0;
    int LastBid = 0;
    std::string PlayerCharacter;
    int Trophies = 0;
};

/// One line of an auction's results.
struct Results {
    Auction::PlayerData PlayerData;
    int PlayerProfit = 0;
    int PlayerTrophies = 0;
};

/// An item in a lot, which is not the inventory's record of the same name.
struct ItemData {
    std::string Id;
    /// "OLD", "WORN" or "NEW", if the server keeps to the protocol.
    std::string State;

    bool operator==(const ItemData&) const = default;
};

/// A box in a lot; it is empty when its item has no id.
struct BoxData {
    std::string BoxId;
    ItemData Item;

    bool operator==(const BoxData&) const = default;
};

} // namespace Auction

// The auction's records are named alone across the game, all but its item record, which the inventory's
// record of the same name would make ambiguous.
using Auction::BoxData;
using Auction::PlayerData;
using Auction::Results;

/// What it takes to rejoin an auction after a restart.
struct AuctionConnectionData {
    /// The two ids are set by a join by name, and the reservation by a join through matchmaking.
    std::string RoomId;
    std::string SessionId;
    std::string ServerEndpoint;
    std::string ReservationJson;
    Engine::DateTime StartTime;
    std::string CityId;

    static void Members(auto& self, auto member)
    {
        member("RoomId", self.RoomId);
        member("SessionId", self.SessionId);
        member("ServerEndpoint", self.ServerEndpoint);
        member("ReservationJson", self.ReservationJson);
        member("StartTime", self.StartTime);
        member("CityId", self.CityId);
    }
};

} // namespace Zarvex

#pragma once

#include "engine/wire/Schema.h"

// The order of each Fields() and the members' types are the wire contract with the game server.

namespace Zarvex {

/// An item lying in the open in a lot.
struct ItemState {
    std::string itemId;
    /// "OLD", "WORN" or "NEW".
    std::string state;

    static constexpr auto Fields()
    {
        return std::tuple{Wire::Field("itemId", &ItemState::itemId), Wire::Field("state", &ItemState::state)};
    }
    bool operator==(const ItemState&) const = default;
};

/// A box in a lot, which is empty when it names no item.
struct BoxState {
    std::string boxId;
    std::string itemId;
    std::string state;

    static constexpr auto Fields()
    {
        return std::tuple{
            Wire::Field("boxId", &BoxState::boxId),
            Wire::Field("itemId", &BoxState::itemId),
            Wire::Field("state", &BoxState::state),
        };
    }
    bool operator==(const BoxState&) const = default;
};

/// One storage lot and the bidding on it.
struct LotState {
    std::int32_t bidValue = 0;
    std::int32_t nextBidValue = 0;
    /// The highest bidder's session id; empty while nobody has bid.
    std::string bidOwner;
    /// The auctioneer's countdown: 0 none, 1 going once, 2 going twice.
    std::int8_t dole = 0;
    Wire::Map<ItemState> items;
    Wire::Map<BoxState> boxes;
    std::int32_t randomSeed = 0;
    std::string status;
    std::int32_t lotItemsPrice = 0;

    static constexpr auto Fields()
    {
        return std::tuple{
            Wire::Field("bidValue", &LotState::bidValue),
            Wire::Field("nextBidValue", &LotState::nextBidValue),
            Wire::Field("bidOwner", &LotState::bidOwner),
            Wire::Field("dole", &LotState::dole),
            Wire::Field("items", &LotState::items),
            Wire::Field("boxes", &LotState::boxes),
            Wire::Field("randomSeed", &LotState::randomSeed),
            Wire::Field("status", &LotState::status),
            Wire::Field("lotItemsPrice", &LotState::lotItemsPrice),
        };
    }
    bool operator==(const LotState&) const = default;
};

/// A bidder: a person or a bot.
struct PlayerState {
    std::string id;
    std::string name;
    std::string photoUrl;
    std::int32_t money = 0;
    std::int32_t lastBid = 0;
    std::string character;
    bool connected = false;
    std::int32_t trophiesEarned = 0;
    std::int32_t trophies = 0;
    std::int8_t rank = 0;

    static constexpr auto Fields()
    {
        return std::tuple{
            Wire::Field("id", &PlayerState::id),
            Wire::Field("name", &PlayerState::name),
            Wire::Field("photoUrl", &PlayerState::photoUrl),
            Wire::Field("money", &PlayerState::money),
            Wire::Field("lastBid", &PlayerState::lastBid),
            Wire::Field("character", &PlayerState::character),
            Wire::Field("connected", &PlayerState::connected),
            Wire::Field("trophiesEarned", &PlayerState::trophiesEarned),
            Wire::Field("trophies", &PlayerState::trophies),
            Wire::Field("rank", &PlayerState::rank),
        };
    }
    bool operator==(const PlayerState&) const = default;
};

/// The root state of an auction room.
struct AuctionState {
    std::string status;
    std::vector<LotState> lots;
    /// Keyed by session id.
    Wire::Map<PlayerState> players;
    std::uint8_t currentLot = 0;

    static constexpr auto Fields()
    {
        return std::tuple{
            Wire::Field("status", &AuctionState::status),
            Wire::Field("lots", &AuctionState::lots),
            Wire::Field("players", &AuctionState::players),
            Wire::Field("currentLot", &AuctionState::currentLot),
        };
    }
    bool operator==(const AuctionState&) const = default;
};

/// What a lot is worth, less its highest bid. Like the sum below, it stops at the limits of an int.
int ProfitOf(const LotState& lot);

/// What the lots that a player won are worth, less what the player bid for them.
int ProfitOf(const AuctionState& state, std::string_view sessionId);

/// The players' session ids, best profit first; equal profits keep the order of the players map.
std::vector<std::string> Standings(const AuctionState& state);

} // namespace Zarvex

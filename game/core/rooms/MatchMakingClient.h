#pragma once

#include "engine/net/Http.h"
#include "game/core/Zarvex.h"

namespace Zarvex {

/// Asks the matchmaking service for seats in auction rooms.
class MatchMakingClient : public std::enable_shared_from_this<MatchMakingClient> {
public:
    static constexpr auto MATCHMAKING_PATH = "/actions/request-room?character=$characterId$&city=$cityId$";
    static constexpr auto CHARACTER_ID_REPLACE = "$characterId$";
    static constexpr auto CITY_ID_REPLACE = "$cityId$";

    virtual ~MatchMakingClient() = default;

    /// The text of the answer, {"reservation": {...}, "host": {"ip", "port"}}. It makes one attempt, and fails as
    /// the calls of the game API client do.
    Task<std::string> ReserveAuctionRoom(std::string cityId, std::string characterId, std::string abTestGroup);
    /// Fails with std::invalid_argument for a group with a line break.
    virtual Task<HttpHeaders> GetHeaders(std::string abTestGroup);
    static std::string GenerateMatchmakingURL(std::string_view path);
};

} // namespace Zarvex

#pragma once

#include "engine/core/Time.h"

#include <string>
#include <vector>

namespace Zarvex {

/// What the analytics need to know of an auction room; the auction fills it in.
struct MatchReport {
    struct Lot {
        /// Empty while nobody owns it.
        std::string ownerId;
        int bidValue = 0;
        /// What its items are worth.
        int price = 0;
        /// Its items and its boxes.
        int itemCount = 0;
    };

    struct Result {
        std::string playerId;
        int profit = 0;
        int trophies = 0;
    };

    std::string cityId;
    std::string sessionId;
    std::string roomId;
    /// When the room was joined.
    Engine::DateTime startTime;
    std::string localPlayerId;
    std::vector<Lot> lots;
    /// Needed only at the end.
    std::vector<Result> results;
};

} // namespace Zarvex

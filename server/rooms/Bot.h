#pragma once

#include "game/auction/protocol/AuctionState.h"
#include "server/core/Random.h"

namespace Server {

/// A bidder that the server plays, with its own eye for value, nerve and reflexes.
class Bot {
public:
    Bot(std::string seatId, Random& random);

    /// Guesses what a lot is worth, and so decides how far to go.
    void Appraise(const Zarvex::LotState& lot, Random& random);
    /// Starts thinking about the price now asked.
    void Consider(const Zarvex::LotState& lot, Time from, Random& random);
    bool WantsToBid(const Zarvex::LotState& lot, Time now, BotPlay play) const;

    std::string sessionId;

private:
    /// The share of its estimate that it dares to pay.
    double nerve;
    Duration reflex;
    int limit = 0;
    Time decidesAt;
};

} // namespace Server

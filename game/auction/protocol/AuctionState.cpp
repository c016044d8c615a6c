/*
 * Ranks bidders by the worth of the lots they lead less their bids. Amounts are computed in 64
 * bits and clamped on return.
 */
#include "game/auction/protocol/AuctionState.h"

#include <algorithm>
#include <limits>
#include <map>

namespace Zarvex {
namespace {

// The range is symmetric, so the lowest result is -2147483647.
int Saturated(std::int64_t amount)
{
    constexpr std::int64_t limit = std::numeric_limits<int>::max();
    return int(std::clamp(amount, -limit, limit));
}

} // namespace

int ProfitOf(const LotState& lot)
{
    return Saturated(std::int64_t(lot.lotItemsPrice) - lot.bidValue);
}

int ProfitOf(const AuctionState& state, std::string_view sessionId)
{
    std::int64_t profit = 0;
    for (const LotState& lot : state.lots) {
        // A lot counts for its highest bidder whatever its status.
        if (lot.bidOwner == sessionId)
            profit += ProfitOf(lot);
    }
    return Saturated(profit);
}

std::vector<std::string> Standings(const AuctionState& state)
{
    // A multimap keeps players with equal profits, and inserts each after its equals, which
    // preserves their order.
    std::multimap<int, std::string, std::greater<>> byProfit;
    for (const auto& [sessionId, player] : state.players)
        byProfit.emplace(ProfitOf(state, sessionId), sessionId);

    std::vector<std::string> sessionIds;
    for (const auto& [profit, sessionId] : byProfit)
        sessionIds.push_back(sessionId);
    return sessionIds;
}

} // namespace Zarvex

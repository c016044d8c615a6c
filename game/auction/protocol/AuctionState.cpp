#include "game/auction/protocol/AuctionState.h"

#include <map>

namespace Zarvex {

int ProfitOf(const AuctionState& state, std::string_view sessionId)
{
    int profit = 0;
    for (const LotState& lot : state.lots) {
        if (lot.bidOwner == sessionId)
            profit += lot.lotItemsPrice - lot.bidValue;
    }
    return profit;
}

std::vector<std::string> Standings(const AuctionState& state)
{
    std::multimap<int, std::string, std::greater<>> byProfit;
    for (const auto& [sessionId, player] : state.players)
        byProfit.emplace(ProfitOf(state, sessionId), sessionId);

    std::vector<std::string> sessionIds;
    for (const auto& [profit, sessionId] : byProfit)
        sessionIds.push_back(sessionId);
    return sessionIds;
}

} // namespace Zarvex

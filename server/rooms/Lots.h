#pragma once

#include "game/auction/protocol/AuctionState.h"
#include "server/core/Backend.h"

namespace Server {

/// Fills a storage unit with things of a city, none of them twice.
Zarvex::LotState MakeLot(const City& city, const Content& content, Random& random);

/// Everything that the buyer of a lot gets.
std::vector<Stack> ContentsOf(const Zarvex::LotState& lot);

} // namespace Server

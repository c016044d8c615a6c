#pragma once

#include <string>

/// Where the game's services are. Every call chooses between development and production anew.
namespace Zarvex::Endpoints {

std::string GetApiEndPoint();
std::string GetMatchMakingEndpoint();
std::string GetLobbyEndpoint();
std::string GetAuctionEndpoint();

/// Whether auctions are joined by name at the auction endpoint, without matchmaking.
bool IsLocalHostGameServerEnabled();
bool IsReconnectDisabled();

} // namespace Zarvex::Endpoints

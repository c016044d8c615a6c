/*
 * Composes service addresses from the hosts in Settings; the API and matchmaking share a host and
 * differ only in path.
 */
#include "game/core/backend/Endpoints.h"

#include "engine/device/Settings.h"
#include "framework/app/BuildConfig.h"
#include "game/core/Zarvex.h"

namespace Zarvex::Endpoints {
namespace {

std::string Host(const std::string& name)
{
    // In development "gameServices" is looked up as "gameServicesDevelopment", so Settings needs
    // an entry under both names.
    return Settings::Host(BuildConfig::Get().isServerDevEnvironment ? name + "Development" : name);
}

} // namespace

std::string GetApiEndPoint()
{
    return Host("gameServices") + "/lockerfray/v1";
}

std::string GetMatchMakingEndpoint()
{
    return Host("gameServices") + "/zarvex-alpha-mm-api/v1";
}

std::string GetLobbyEndpoint()
{
    return Host("gameServers");
}

std::string GetAuctionEndpoint()
{
    // Auctions run on the lobby's host.
    return GetLobbyEndpoint();
}

bool IsLocalHostGameServerEnabled()
{
    return false;
}

bool IsReconnectDisabled()
{
    return false;
}

} // namespace Zarvex::Endpoints

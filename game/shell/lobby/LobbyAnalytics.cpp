#include "game/shell/lobby/LobbyAnalytics.h"

#include "modules/analytics/VNAnalytics.h"

namespace Zarvex {
namespace {

void Send(const std::string& eventName, const AnalyticsParameters& parameters = {})
{
    VNAnalytics::Instance()->SendEvent(eventName, parameters);
}

} // namespace

void LobbyAnalytics::LogLobbyAccess()
{
    Send("screen_hub");
}

void LobbyAnalytics::LogPawnShopAccess()
{
    Send("screen_pawn");
}

void LobbyAnalytics::LogStoreAccess()
{
    Send("screen_store");
}

void LobbyAnalytics::LogCatalogAccess()
{
    Send("screen_catalog");
}

void LobbyAnalytics::LogCharacterAccess()
{
    Send("screen_bidders");
}

} // namespace Zarvex

/*
 * Turns the stages of a game server connection into VNAnalytics events, one function to an event.
 * Most of them carry no parameters; the two errors with a message carry it as text, and the load
 * time is asked of AnalyticsService.
 */
#include "game/core/analytics/GameServerConnectionAnalytics.h"

#include "game/core/analytics/AnalyticsService.h"
#include "modules/analytics/VNAnalytics.h"

namespace Zarvex::GameServerConnectionAnalytics {

void LogConnectedToRoom()
{
    VNAnalytics::Instance()->SendEvent("connected_to_room", {});
}

void LogErrorConnectingToRoom()
{
    VNAnalytics::Instance()->SendEvent("error_connecting_to_room", {});
}

void LogErrorWhileConnectedToRoom(const std::string& errMsg)
{
    VNAnalytics::Instance()->SendEvent("error_while_connected_to_room", {{"error_message", errMsg}});
}

void LogPlayerLeftTheRoom()
{
    VNAnalytics::Instance()->SendEvent("player_left_the_room", {});
}

void LogReconnectionStatusSuccess()
{
    VNAnalytics::Instance()->SendEvent("match_successfully_reconnected", {});
}

void LogReconnectionStatusFail()
{
    VNAnalytics::Instance()->SendEvent("match_failed_to_reconnect", {});
}

// Shares the parameter name "error_message" with the error inside a room, so only the event name
// tells them apart.
void LogConnectionStatusFail(const std::string& error)
{
    VNAnalytics::Instance()->SendEvent("match_failed_to_connect", {{"error_message", error}});
}

void LogTimeToLoadConfigs()
{
    // Measured at the moment of this call, so a late call reports a longer load.
    const double seconds = GameServices::GetService<AnalyticsService>()->TimeSinceConnectionStart();
    VNAnalytics::Instance()->SendEvent("time_to_load_config", {{"time_to_load", seconds}});
}

} // namespace Zarvex::GameServerConnectionAnalytics

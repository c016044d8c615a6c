#pragma once

#include <string>

/// Reports how the connection to the game servers fares.
namespace Zarvex::GameServerConnectionAnalytics {

void LogConnectedToRoom();
void LogErrorConnectingToRoom();
void LogErrorWhileConnectedToRoom(const std::string& errMsg);
void LogPlayerLeftTheRoom();
void LogReconnectionStatusSuccess();
void LogReconnectionStatusFail();
void LogConnectionStatusFail(const std::string& error);
void LogTimeToLoadConfigs();

} // namespace Zarvex::GameServerConnectionAnalytics

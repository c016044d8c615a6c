#pragma once

/// Reports which of the lobby's screens the player visits.
namespace Zarvex::LobbyAnalytics {

// These two also tell what there is to do in the pawn shop, and send nothing when that cannot be found out.
void LogLobbyAccess();
void LogPawnShopAccess();

void LogStoreAccess();
void LogCatalogAccess();
void LogCharacterAccess();

} // namespace Zarvex::LobbyAnalytics

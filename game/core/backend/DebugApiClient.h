#pragma once

#include "engine/core/Json.h"
#include "game/core/Zarvex.h"
#include "game/core/backend/ApiRecords.h"

/// The backend's administrative calls. Both fail with RequestFailureException when they are refused.
namespace Zarvex::DebugApiClient {

inline constexpr auto ADMIN_PROFILES_PATH = "/zarvex-alpha-api/v1/admin/profiles?ids=$getGameUserId$";
inline constexpr auto GAME_USER_ID_REPLACE = "$getGameUserId$";

using ItemPayload = InventoryItemData;
/// Item ids with their quantities.
using ItemQuantities = std::vector<std::pair<std::string, int>>;

Task<Json> GetAdminProfiles(std::string getGameUserId);
/// Grants trophies, items in random states and, as `price`, money.
Task<> PostAdminRewards(std::string gameUserId, int trophies, ItemQuantities itemIds, int price);
/// The member "items" of that call's body, with the comma before it.
std::string GenerateItemListString(const ItemQuantities& itemIds);

} // namespace Zarvex::DebugApiClient

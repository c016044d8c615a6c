/*
 * Turns each screen visit into one named event, and adds the pawn shop's state to those of the hub
 * and the shop.
 */
#include "game/shell/lobby/LobbyAnalytics.h"

#include "game/economy/pawnshop/IPawnShopModel.h"
#include "modules/analytics/VNAnalytics.h"

namespace Zarvex {
namespace {

void Send(const std::string& eventName, const AnalyticsParameters& parameters = {})
{
    VNAnalytics::Instance()->SendEvent(eventName, parameters);
}

// The name is taken by value because callers do not wait: a reference to their temporary string
// would dangle after the first suspension. Should either query throw, Send is never reached.
Task<> SendWithPawnShopState(std::string eventName)
{
    const auto pawnShop = GameServices::GetService<IPawnShopModel>();
    const bool canClaimItems = co_await pawnShop->HasFinishedTimers();
    const bool canSellItems = co_await pawnShop->CanSellItems();
    Send(eventName, {{"can_sell_items", canSellItems}, {"can_claim_items", canClaimItems}});
}

} // namespace

void LobbyAnalytics::LogLobbyAccess()
{
    SendWithPawnShopState("screen_hub");
}

void LobbyAnalytics::LogPawnShopAccess()
{
    SendWithPawnShopState("screen_pawn");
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

/*
 * Turns pawn shop operations into calls of the game's API and their answers into records. Each
 * call sends its request, passes the answer through ReadAnswer with a pair of analytics reporters,
 * one for success and one for failure, and then parses it. The three calls that yield sales share
 * ParsePawnTimers, while the two claims parse their own records.
 */
#include "game/economy/pawnshop/PawnShopClient.h"

#include "engine/core/JsonFields.h"
#include "game/core/analytics/GameApiAnalytics.h"
#include "game/core/backend/GameApiClient.h"
#include "game/core/text/Text.h"

#include <stdexcept>

namespace Zarvex::Networking {

using Analytics = GameApiAnalytics;

Task<PawnTimerStatusList> PawnShopClient::PawnItem(SaleBatch items)
{
    Json body = Json::array();
    // The states travel as names, not as enum numbers, so what NameOf returns is part of the
    // exchange with the server.
    for (const ItemSellingStatus& item : items)
        body.push_back(InventoryItemData{item.Id, item.Quantity, NameOf(item.State)}.ToJson());

    const auto request = co_await client->PostRequest(PAWN_MULTIPLE_PATH, ToText(body));
    // This comes before the parsing, so that the outcome of the exchange is dealt with before its
    // text is taken for sales. The returned text is not needed, because ParsePawnTimers reads the
    // request itself.
    ReadAnswer(*request, Analytics::LogPawnItemRequestSuccess, Analytics::LogPawnItemRequestFailed);
    co_return ParsePawnTimers(*request);
}

Task<PawnTimerStatusList> PawnShopClient::GetPawnTimerStatus()
{
    const auto request = co_await client->GetRequest(PAWN_PATH);
    ReadAnswer(*request, Analytics::LogGetPawnTimerStatusSuccess, Analytics::LogGetPawnTimerStatusFailed);
    co_return ParsePawnTimers(*request);
}

Task<IdQuantityPair> PawnShopClient::ClaimItem(std::string timerId)
{
    // The id becomes part of the path, so it is escaped first: "t1" gives
    // "/pawn/t1/actions/claim".
    const auto request =
        co_await client->PostRequest(ReplaceAll(PAWN_CLAIM_ITEM_PATH, TIMER_ID_REPLACE, Http::Escape(timerId)), "{}");
    const std::string answer = ReadAnswer(*request, Analytics::LogClaimItemSuccess, Analytics::LogClaimItemFailed);
    co_return IdQuantityPair::FromJson(Engine::JsonFields::ParseRecord(answer, {"id", "quantity"}));
}

Task<std::vector<std::string>> PawnShopClient::ClaimAllItems()
{
    const auto request = co_await client->PostRequest("/pawn/actions/claim-all", "{}");
    // Reported through the same two events as a single claim, so analytics count one claim however
    // many sales it pays out.
    const std::string answer = ReadAnswer(*request, Analytics::LogClaimItemSuccess, Analytics::LogClaimItemFailed);
    co_return StringArray::FromJson(Engine::JsonFields::ParseRecord(answer, {"claimedPawnIds"})).claimedPawnIds;
}

Task<PawnTimerStatusList> PawnShopClient::HurryPawnShopTimers()
{
    const auto request = co_await client->PostRequest("/pawn/actions/reduce-timers", "{}");
    ReadAnswer(*request, Analytics::LogReducePawnTimerSuccess, Analytics::LogReducePawnTimerFailed);
    co_return ParsePawnTimers(*request);
}

// Takes the whole request because the server's date is in a header and the sales are in the body.
// An empty array is a valid answer, and gives a list with the date alone.
PawnTimerStatusList PawnShopClient::ParsePawnTimers(const IWebRequestWrapper& request)
{
    using namespace Engine::JsonFields;
    PawnTimerStatusList list{.serverDate = request.GetResponseHeader("X-Vendrel-ISO-Date")};
    const Json answer = Parse(request.GetResponseText());
    // A member that is absent or null reads as an empty list, but a whole answer of null is no list at all: taken
    // for "no sales", it would hide the player's sales until something else made the list be read again.
    if (!answer.is_array())
        throw std::runtime_error("The pawn shop's answer is no list of sales");
    for (const Json& timer : Entries(answer))
        list.PawnTimerStatuses.push_back(
            {Text(timer, "id"), Text(timer, "item"), Text(timer, "expiration"), Text(timer, "state")});
    return list;
}

} // namespace Zarvex::Networking

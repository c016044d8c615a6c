/*
 * Turns stored items into money over time. Selling takes stacks out of the player's storage and
 * opens one timed sale per unit; a sale that has ended can be claimed, which pays its price and
 * its pawn tokens. The handlers change only the Player they are given, and AddGameRoute saves it
 * after they return, so a refusal thrown halfway leaves the stored player as it was. Ends are
 * compared with the backend's clock, not with a time sent by the client.
 */
#include "server/services/Services.h"

#include <span>

namespace Server {
namespace {

Time EndOf(const Sale& sale)
{
    return Time(Duration(sale.endsAt));
}

// Stores the tick count since the epoch, which EndOf turns back into a Time. The two must keep the
// same unit.
void SetEnd(Sale& sale, Time end)
{
    sale.endsAt = end.time_since_epoch().count();
}

Json Timers(std::span<const Sale> sales)
{
    Json timers = Json::array();
    for (const Sale& sale : sales) {
        timers.push_back(
            {{"id", sale.id}, {"item", sale.item}, {"expiration", ToIsoDate(EndOf(sale))}, {"state", sale.state}});
    }
    return timers;
}

void AddTokens(Player& player, int tokens, const Content& content)
{
    int& held = player.currencies.pawnTokens;
    held += tokens;
    // Full sets of tokens become chests at once and the rest stays. If a chest took 10 tokens, 24
    // held ones would give 2 chests and leave 4.
    if (const int earned = held / content.game.pawnTokensToGacha; earned > 0) {
        player.chests[content.chests.front().id] += earned;
        held %= content.game.pawnTokensToGacha;
    }
}

/// Ends a finished sale and gives what it paid.
int Settle(Player& player, Sale sale, const Content& content)
{
    const int price = content.Price(sale.item, sale.state);
    player.AddMoney(price);
    AddTokens(player, content.GetItem(sale.item).pawnTokens, content);
    // The sale is a copy because callers pass elements of this very vector, and erasing moves the
    // elements while it compares them.
    std::erase(player.sales, sale);
    return price;
}

Json ListTimers(Backend&, Player& player, const Request&)
{
    return Timers(player.sales);
}

Json Sell(Backend& backend, Player& player, const Request& request)
{
    const Json batch = request.JsonBody();
    Require(batch.is_array(), Status::BadRequest, "Expected a list of items");

    // Marks where the new sales begin, so that the answer lists those and not the ones already
    // running.
    const std::size_t alreadyOnSale = player.sales.size();
    for (const Json& entry : batch) {
        const Stack stack = ReadStack(entry, backend.content);
        player.TakeItems(stack);
        // Each unit needs a slot of its own, and earlier entries of the batch already count. With
        // 5 slots and 3 sales, a stack of 2 fits and a stack of 3 does not.
        Require(std::ssize(player.sales) + stack.quantity <= player.currencies.storageSlots, Status::Conflict,
                "The pawn shop has too few free slots");
        const std::chrono::seconds saleTime(backend.content.GetItem(stack.itemId).pawnTimerSeconds);
        for (int unit = 0; unit < stack.quantity; ++unit)
            SetEnd(player.sales.emplace_back(Sale{UnguessableId(), stack.itemId, stack.state}),
                   backend.Now() + saleTime);
    }
    return Timers(std::span(player.sales).subspan(alreadyOnSale));
}

Json Hurry(Backend& backend, Player& player, const Request&)
{
    const Time now = backend.Now();
    const std::chrono::minutes reduction(backend.content.game.pawnTimerReductionMinutes);
    for (Sale& sale : player.sales) {
        // An ended sale keeps its end. A running one is never moved to before now: with a cut of
        // 10 minutes, a sale that has 4 minutes left ends at once.
        if (EndOf(sale) > now)
            SetEnd(sale, std::max(now, EndOf(sale) - reduction));
    }
    return Timers(player.sales);
}

Json Claim(Backend& backend, Player& player, const Request& request)
{
    const auto sale = std::ranges::find(player.sales, request.Parameter("timer"), &Sale::id);
    Require(sale != player.sales.end(), Status::NotFound, "There is no such sale");
    // A sale can be claimed from the exact moment of its end, not only after it.
    Require(EndOf(*sale) <= backend.Now(), Status::Conflict, "The sale has not finished");
    return {{"id", "softCurrency"}, {"quantity", Settle(player, *sale, backend.content)}};
}

Json ClaimAll(Backend& backend, Player& player, const Request&)
{
    Json claimed = Json::array();
    // Walks a copy, since Settle erases from the player's own list during the loop.
    for (const Sale& sale : std::vector(player.sales)) {
        if (EndOf(sale) <= backend.Now()) {
            Settle(player, sale, backend.content);
            claimed.push_back(sale.id);
        }
    }
    return {{"claimedPawnIds", claimed}};
}

} // namespace

void AddPawnShopRoutes(Router& router, Backend& backend)
{
    AddGameRoute(router, backend, "GET", "/pawn", ListTimers);
    AddGameRoute(router, backend, "POST", "/pawn/multiple", Sell);
    AddGameRoute(router, backend, "POST", "/pawn/actions/reduce-timers", Hurry);
    AddGameRoute(router, backend, "POST", "/pawn/actions/claim-all", ClaimAll);
    AddGameRoute(router, backend, "POST", "/pawn/{timer}/actions/claim", Claim);
}

} // namespace Server

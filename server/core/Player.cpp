/*
 * Holds the rules for a player's possessions and turns a player into JSON and back. Changes are
 * made to the object in memory; they last only once the caller saves it. Amounts pass through one
 * clamp, and milestone rewards through one grant, used both for a new player and for each rank
 * gained later.
 */
#include "server/core/Player.h"

#include "server/core/Content.h"
#include "server/core/JsonRecord.h"

#include <algorithm>

namespace Server {

// These names are the keys of saved players. Renaming or adding a member makes documents saved
// without that key fail to load.
SERVER_JSON_RECORD(Currencies, trophies, pawnTokens, pawnGachaLevel, pawnGachaXp, softCurrency, hardCurrency,
                   storageSlots, rank, cities)
SERVER_JSON_RECORD(Stack, itemId, quantity, state)
SERVER_JSON_RECORD(Sale, id, item, state, endsAt)
SERVER_JSON_RECORD(Profile, alias, picture, avatarFrame)
SERVER_JSON_RECORD(Player, id, profile, currencies, storage, sales, chests, catalog, pushToken)

namespace {

constexpr std::int64_t MaxAmount = 999'999'999;
constexpr int MaxStackSize = 1000;

// Adds in 64 bits so that the sum cannot overflow before it is limited: 999,999,990 plus 20 gives
// 999,999,999, and 5 minus 8 gives 0.
void AddClamped(int& total, int amount)
{
    total = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total} + amount, 0, MaxAmount));
}

// Must run once per milestone, since slots and money add up and cities are appended without a
// check for duplicates.
void Grant(Currencies& currencies, const Milestone& milestone)
{
    currencies.storageSlots += milestone.pawnSlotsIncrement;
    AddClamped(currencies.softCurrency, milestone.softCurrency);
    AddClamped(currencies.hardCurrency, milestone.hardCurrency);
    currencies.cities.insert(currencies.cities.end(), milestone.cities.begin(), milestone.cities.end());
}

auto FindStack(std::vector<Stack>& storage, const Stack& like)
{
    return std::ranges::find_if(
        storage, [&](const Stack& stack) { return stack.itemId == like.itemId && stack.state == like.state; });
}

// A later position in ItemStates is better, so NEW at 2 beats WORN at 1; reordering that list
// changes the collection book.
bool IsBetter(const std::string& state, const std::string& than)
{
    return std::ranges::find(ItemStates, state) > std::ranges::find(ItemStates, than);
}

} // namespace

Player Player::New(const std::string& id, const Content& content)
{
    Player player{.id = id};
    Grant(player.currencies, content.milestones.front());
    return player;
}

Player Player::FromDocument(const Json& document)
{
    return document.get<Player>();
}

Json Player::ToDocument() const
{
    return *this;
}

Json Player::ToRecord() const
{
    return {{"id", id}, {"currencies", currencies}, {"storage", storage}};
}

void Player::AddItems(const Stack& stack)
{
    if (const auto held = FindStack(storage, stack); held != storage.end())
        AddClamped(held->quantity, stack.quantity);
    else
        storage.push_back(stack);

    // A first find enters its state as it is; otherwise this refers to the state already recorded,
    // which only a better one replaces.
    std::string& best = catalog.try_emplace(stack.itemId, stack.state).first->second;
    if (IsBetter(stack.state, best))
        best = stack.state;
}

void Player::TakeItems(const Stack& stack)
{
    const auto held = FindStack(storage, stack);
    Require(held != storage.end() && held->quantity >= stack.quantity, Status::Conflict,
            "The player does not own that item");
    held->quantity -= stack.quantity;
    // Empty stacks are removed, so they do not linger in storage. The collection book keeps its
    // entry.
    if (held->quantity == 0)
        storage.erase(held);
}

void Player::AddMoney(int amount)
{
    AddClamped(currencies.softCurrency, amount);
}

void Player::AddTrophies(int amount, const Content& content)
{
    AddClamped(currencies.trophies, amount);
    // Starts above the current rank, so no milestone is granted twice. With thresholds 0, 100 and
    // 250, going from 90 to 290 trophies at rank 0 grants ranks 1 and 2. Thresholds must ascend,
    // because the first one not reached ends the loop.
    for (int next = currencies.rank + 1; next < std::ssize(content.milestones); ++next) {
        if (currencies.trophies < content.milestones[next].trophies)
            break;
        currencies.rank = next;
        Grant(currencies, content.milestones[next]);
    }
}

Stack ReadStack(const Json& json, const Content& content)
{
    Stack stack{content.GetItem(TextMember(json, "itemId")).id, IntMember(json, "quantity", 1, MaxStackSize),
                TextMember(json, "state")};
    Require(std::ranges::count(ItemStates, stack.state) > 0, Status::BadRequest, "'state' must be OLD, WORN or NEW");
    return stack;
}

} // namespace Server

/*
 * Plays the server's part in memory: it holds the `AuctionState`, changes it on request and
 * reports each change to the listeners. The constructor fills in the players, and `Connect` builds
 * the lots, before which the calls on lots find nothing to change. A bid by the player or a rival
 * goes through `Bid`, which sets the price and then the owner. Finishing a lot charges its owner
 * and moves on to the next. No timer runs here, so the caller sets the pace.
 */
#include "game/auction/offline/AuctionRoomOffline.h"

#include "engine/core/Random.h"
#include "framework/logging/VNDebug.h"
#include "game/auction/protocol/Protocol.h"
#include "game/core/config/ConfigDownloader.h"
#include "game/core/config/ItemRepository.h"
#include "game/core/player/CharacterModel.h"
#include "game/core/player/PlayerProfile.h"
#include "game/economy/prices/ItemPriceCalculator.h"

namespace Zarvex {
namespace {

// At most one of the four characters is taken out for the player, so three rivals still get
// different ones. The bounds message in `SetEnemyBid` spells out the range that follows from this
// count.
constexpr int EnemyCount = 3;
constexpr int InitialMoney = 1000;
constexpr int EnemyTrophies = 2;
constexpr std::array Characters{"char1", "char2", "char3", "char4"};
/// In the order of LotStatus.
constexpr std::array LotStatusNames{"WAITING", Protocol::Inspect, Protocol::Play, Protocol::Finished};

// Gives the key of a rival in `state.players`, "enemy0" to "enemy2". The constructor and
// `SetEnemyBid` must both use it, or a bid would miss its player.
std::string EnemyId(int index)
{
    return fmt::format("enemy{}", index);
}

/// The characters in their order, without the local player's: a rival who looked like the player would read as a
/// mirror.
std::vector<std::string> RivalCharacters(const std::string& localCharacter)
{
    std::vector<std::string> characters;
    for (const char* character : Characters) {
        if (character != localCharacter)
            characters.emplace_back(character);
    }
    return characters;
}

// Deals the characters out by index: if the player is "char2", the rivals get "char1", "char3" and
// "char4". `characters` must not be empty, because its size is the divisor.
PlayerState CreateEnemy(int index, const std::vector<std::string>& characters)
{
    const std::string& character = characters[std::size_t(index) % characters.size()];
    const BotConfig bots = GameServices::GetService<IConfigDownloader>()->GetBotConfig();
    // A name that does not suit the portrait beside it would read as a mistake.
    const auto suitable = bots.byCharacter.find(character);
    // Refers into the local `bots`, which therefore has to live until the name is picked. The
    // character's own names come first, then the general ones, and with neither the id serves as
    // the name.
    const std::vector<std::string>& names =
        suitable != bots.byCharacter.end() && !suitable->second.empty() ? suitable->second : bots.names;
    return {.id = EnemyId(index),
            .name = names.empty() ? EnemyId(index) : names[std::size_t(Random::Range(0, int(names.size())))],
            .money = InitialMoney,
            .character = character,
            .trophies = EnemyTrophies};
}

// Falls back to the alias "You" without a profile, and to the selected character without an avatar
// frame.
PlayerState CreateLocalPlayer(const std::string& id)
{
    const auto profile = GameServices::GetService<PlayerProfile>();
    ProfileInfo info = profile ? profile->CachedProfileInfo() : ProfileInfo{.alias = "You"};
    if (info.avatar_frame.empty())
        info.avatar_frame = GameServices::GetService<CharacterModel>()->GetSelectedCharacter();
    return {.id = id, .name = info.alias, .money = InitialMoney, .character = info.avatar_frame};
}

// The position in the key keeps equal items apart: two radios become "radio_0" and "radio_1".
Wire::Map<ItemState> CreateFakeItems(const OfflineLotConfig& config)
{
    Wire::Map<ItemState> items;
    for (int position = 0; const OfflineItemState& item : config.Items)
        items[fmt::format("{}_{}", item.Id, position++)] = {item.Id, NameOf(item.State)};
    return items;
}

// A known item determines its box, and `FallbackBoxId` counts only for an empty one. An unknown
// item is logged and left out, but positions go on counting, so the keys after it keep their
// numbers.
Wire::Map<BoxState> CreateFakeBoxes(const OfflineLotConfig& config)
{
    Wire::Map<BoxState> boxes;
    for (std::size_t position = 0; position < config.Boxes.size(); ++position) {
        const OfflineBoxState& box = config.Boxes[position];
        const auto item = GameServices::GetService<IItemRepository>()->TryGetConfig(box.ItemId);
        if (!item && !box.ItemId.empty()) {
            Log::Error("Invalid item Id! {}", box.ItemId);
            continue;
        }
        const std::string boxId = item ? item->BoxId : box.FallbackBoxId;
        boxes[fmt::format("{}_{}", boxId, position)] = {boxId, box.ItemId, NameOf(box.ItemState)};
    }
    return boxes;
}

// Takes the config by value, because the loops hold references into it across each `co_await`.
Task<int> CalculateLotPrice(OfflineLotConfig config)
{
    const auto calculator = GameServices::GetService<IItemPriceCalculator>();
    int price = 0;
    for (const OfflineItemState& item : config.Items)
        price += co_await calculator->CalculateItemPrice(item.Id, item.State);
    for (const OfflineBoxState& box : config.Boxes)
        price += co_await calculator->CalculateItemPrice(box.ItemId, box.ItemState);
    co_return price;
}

Task<LotState> CreateLot(OfflineLotConfig config)
{
    // `nextBidValue` is what the first bidder pays: with an initial value of 100 and an increment
    // of 50, the first bid is 150.
    LotState lot{.bidValue = config.BidInitialValue,
                 .nextBidValue = config.BidInitialValue + config.BidIncrement,
                 .items = CreateFakeItems(config),
                 .boxes = CreateFakeBoxes(config),
                 .randomSeed = config.RandomSeed};
    lot.lotItemsPrice = co_await CalculateLotPrice(config);
    co_return lot;
}

} // namespace

AuctionRoomOffline::AuctionRoomOffline(std::vector<OfflineLotConfig> lotConfigs)
    : offlineLotConfigs(std::move(lotConfigs))
{
    CreateFakePlayers();
}

void AuctionRoomOffline::CreateFakePlayers()
{
    // Comes before the rivals, whose characters depend on the player's.
    PlayerState local = CreateLocalPlayer(GetSessionId());
    const std::vector<std::string> characters = RivalCharacters(local.character);
    for (int index = 0; index < EnemyCount; ++index)
        state.players[EnemyId(index)] = CreateEnemy(index, characters);
    // Added last, so that it stands after the rivals wherever the players are listed in order.
    state.players[GetSessionId()] = std::move(local);
}

Task<std::optional<AuctionConnectionData>> AuctionRoomOffline::Connect(std::string city)
{
    cityId = city;
    // Collected aside and moved in at once, so that nobody sees a half-filled list while a price
    // is awaited. The lots keep the order of their configs, and `SetLotBidValue` relies on equal
    // indices.
    std::vector<LotState> lots;
    for (const OfflineLotConfig& config : offlineLotConfigs)
        lots.push_back(co_await CreateLot(config));
    state.lots = std::move(lots);
    ReportAuctionStatus();
    co_return std::nullopt;
}

// Reports the status before it fails, so listeners hear of the auction although the caller gets an
// error. Unlike `Connect`, it builds no lots.
Task<AuctionConnectionData> AuctionRoomOffline::ConnectWithReservation(std::string, std::string city, bool isReconnect)
{
    cityId = city;
    Log::Info("Room id: {}", GetRoomId());
    reconnected = isReconnect;
    ReportAuctionStatus();
    return Promise<AuctionConnectionData>::Rejected(std::logic_error("An offline room has no connection"));
}

Task<> AuctionRoomOffline::Reconnect(std::string, std::string)
{
    reconnected = true;
    ReportAuctionStatus();
    co_return;
}

void AuctionRoomOffline::SetAuctionStatus(const std::string& auctionStatus)
{
    state.status = auctionStatus;
    ReportAuctionStatus();
}

void AuctionRoomOffline::SetLotStatus(LotStatus status, int lotIndex)
{
    // `at` throws `std::out_of_range` for a value without a name.
    SetLotStatus(LotStatusNames.at(std::size_t(status)), lotIndex);
}

// Finish a lot only once, since each such call charges the buyer and advances `currentLot`.
void AuctionRoomOffline::SetLotStatus(const std::string& lotStatus, int lotIndex)
{
    LotState* lot = FindLot(lotIndex);
    if (!lot)
        return;

    lot->status = lotStatus;
    const bool isFinished = lotStatus == Protocol::Finished;
    // An owner who is not among the players is charged nothing. The charge precedes the report, so
    // listeners already read the new balance: 1000 becomes 850 after a sale at 150.
    if (PlayerState* buyer = state.players.Find(lot->bidOwner); buyer && isFinished)
        buyer->money -= lot->bidValue;
    // Must come before `currentLot` moves on, or a negative index would resolve to the next lot
    // instead of the one that changed.
    ReportLotChange(Resolve(lotIndex), "status");
    if (!isFinished)
        return;
    ++state.currentLot;
    // As on a server, the panels of the next lot start without a bid.
    for (auto& [playerId, player] : state.players)
        player.lastBid = 0;
}

void AuctionRoomOffline::SetLotBidOwner(const std::string& owner, int lotIndex)
{
    if (LotState* lot = FindLot(lotIndex)) {
        lot->bidOwner = owner;
        ReportLotChange(Resolve(lotIndex), "bidOwner");
    }
}

void AuctionRoomOffline::SetLotBidValue(int value, int lotIndex)
{
    if (LotState* lot = FindLot(lotIndex)) {
        lot->bidValue = value;
        // Climbs from its own last value, not from `value`: with a next bid of 150 and an
        // increment of 50, setting the price to 500 makes the next bid 200.
        lot->nextBidValue += offlineLotConfigs[std::size_t(Resolve(lotIndex))].BidIncrement;
        ReportLotChange(Resolve(lotIndex), "bidValue");
    }
}

void AuctionRoomOffline::SetLotDole(int dole, int lotIndex)
{
    if (LotState* lot = FindLot(lotIndex)) {
        // Only -128 to 127 fit; 200 would arrive as -56.
        lot->dole = std::int8_t(dole);
        ReportLotChange(Resolve(lotIndex), "dole");
    }
}

void AuctionRoomOffline::SendBid()
{
    Bid(GetSessionId(), "SendBid");
}

void AuctionRoomOffline::SetEnemyBid(int enemyIndex)
{
    // Past this check, `Bid` would add an unknown id to the players.
    if (enemyIndex < 0 || enemyIndex >= EnemyCount)
        return VNDebug::LogError("[AuctionRoomOffline] Enemy index out of bounds. [0..2]");
    Bid(EnemyId(enemyIndex), "SetEnemyBid");
}

void AuctionRoomOffline::Bid(const std::string& playerId, std::string_view caller)
{
    if (!FindLot(-1))
        return VNDebug::LogError(fmt::format("[AuctionRoomOffline][{}] Could not get current lot.", caller));

    // Read before `SetLotBidValue` raises it. At a next bid of 150, the player's last bid and the
    // price both become 150, and the next bid 200.
    state.players[playerId].lastBid = GetNextBidValue();
    SetLotBidValue(GetNextBidValue(), -1);
    SetLotBidOwner(playerId, -1);
}

// Returns null for an index past the last lot. The pointer reaches into `state.lots`, so do not
// keep it across a `Connect`, which replaces the list.
LotState* AuctionRoomOffline::FindLot(int lotIndex)
{
    return Resolve(lotIndex) < GetLotCount() ? &state.lots[std::size_t(Resolve(lotIndex))] : nullptr;
}

} // namespace Zarvex

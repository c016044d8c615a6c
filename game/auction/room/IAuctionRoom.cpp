/*
 * Answers the screens' questions about an auction and turns its changes into signals, all from the
 * one state that State() returns. Nothing is cached, so a query gives what the state holds at that
 * moment. Lot queries go through Lot() and player queries through Player(), which put an empty
 * record in place of a missing one. AuctionRoom calls ReportAuctionStatus and ReportLotChange when
 * its state changes, and the new values are read back from the state instead of being passed in.
 */
#include "game/auction/room/IAuctionRoom.h"

#include "game/auction/protocol/AuctionState.h"
#include "game/auction/protocol/Protocol.h"
#include "game/auction/room/AuctionSignals.h"

namespace Zarvex {
namespace {

// A status text that matches none of the three, an empty one included, counts as WAITING, so a lot
// that is not there yet reads as waiting too.
LotStatus StatusOf(const LotState& lot)
{
    if (lot.status == Protocol::Inspect)
        return LotStatus::INSPECT;
    if (lot.status == Protocol::Play)
        return LotStatus::PLAY;
    return lot.status == Protocol::Finished ? LotStatus::FINISHED : LotStatus::WAITING;
}

} // namespace

AuctionStatus IAuctionRoom::GetAuctionStatus() const
{
    const std::string& status = State().status;
    if (status == Protocol::Play)
        return AuctionStatus::PLAY;
    if (status == Protocol::Finished)
        return AuctionStatus::FINISHED;
    if (status == Protocol::RewardsSent)
        return AuctionStatus::REWARDS;
    // Any unknown or empty text ends up as WAITING, for which ReportAuctionStatus sends nothing.
    return status == Protocol::RewardsError ? AuctionStatus::REWARDS_ERROR : AuctionStatus::WAITING;
}

std::vector<Results> IAuctionRoom::GetResults() const
{
    std::vector<Results> results;
    // Standings sets the order of the rows, and this loop keeps it.
    for (const std::string& playerId : Standings(State()))
        results.push_back({GetPlayerDataById(playerId), ProfitOf(State(), playerId), GetPlayerTrophies(playerId)});
    return results;
}

int IAuctionRoom::GetPlayersCount() const
{
    return int(State().players.size());
}

PlayerData IAuctionRoom::GetPlayerDataById(const std::string& playerId) const
{
    const PlayerState& player = Player(playerId);
    // PlayerId is the id asked for, even when the state has no such player; the other fields are
    // then blank. IsLotOwnedByLocalPlayer can therefore compare ids without the player being
    // listed.
    return {.PlayerName = player.name,
            .PlayerId = playerId,
            .PlayerPhoto = player.photoUrl,
            .Money = player.money,
            .LastBid = player.lastBid,
            .PlayerCharacter = player.character,
            .Trophies = player.trophies};
}

std::vector<PlayerData> IAuctionRoom::GetEnemiesData() const
{
    std::vector<PlayerData> enemies;
    for (const auto& [playerId, player] : State().players) {
        if (playerId != GetSessionId())
            enemies.push_back(GetPlayerDataById(playerId));
    }
    return enemies;
}

int IAuctionRoom::GetPlayerTrophies(const std::string& playerId) const
{
    return Player(playerId).trophiesEarned;
}

int IAuctionRoom::GetRank(const std::string& playerId) const
{
    return Player(playerId).rank;
}

int IAuctionRoom::GetLotCount() const
{
    return int(State().lots.size());
}

std::vector<Auction::ItemData> IAuctionRoom::GetItemIds(int lotIndex) const
{
    std::vector<Auction::ItemData> items;
    for (const auto& [key, item] : Lot(lotIndex).items)
        items.push_back({item.itemId, item.state});
    return items;
}

std::vector<BoxData> IAuctionRoom::GetBoxes(int lotIndex) const
{
    std::vector<BoxData> boxes;
    // Boxes without an item are kept, with an empty item id, so the result has one entry for each
    // box of the lot.
    for (const auto& [key, box] : Lot(lotIndex).boxes)
        boxes.push_back({box.boxId, {box.itemId, box.state}});
    return boxes;
}

int IAuctionRoom::GetLotPrice(int lotIndex) const
{
    return Lot(lotIndex).lotItemsPrice;
}

int IAuctionRoom::GetLotBidValue(int lotIndex) const
{
    return Lot(lotIndex).bidValue;
}

int IAuctionRoom::GetLotProfit(int lotIndex) const
{
    return ProfitOf(Lot(lotIndex));
}

int IAuctionRoom::GetLotRandomSeed(int lotIndex) const
{
    return Lot(lotIndex).randomSeed;
}

std::optional<PlayerData> IAuctionRoom::GetLotOwner(int lotIndex) const
{
    const std::string& owner = Lot(lotIndex).bidOwner;
    // No bidder has to become nullopt and not a player with an empty id: before the first join the
    // session id is empty as well, and the two would compare as equal.
    return owner.empty() ? std::nullopt : std::optional(GetPlayerDataById(owner));
}

bool IAuctionRoom::IsLotOwnedByLocalPlayer(int lotIndex) const
{
    const auto owner = GetLotOwner(lotIndex);
    return owner && owner->PlayerId == GetSessionId();
}

int IAuctionRoom::GetCurrentLotIndex() const
{
    return State().currentLot;
}

LotStatus IAuctionRoom::GetCurrentLotStatus() const
{
    return StatusOf(Lot(GetCurrentLotIndex()));
}

int IAuctionRoom::GetNextBidValue() const
{
    return Lot(GetCurrentLotIndex()).nextBidValue;
}

void IAuctionRoom::ReportAuctionStatus()
{
    switch (GetAuctionStatus()) {
    case AuctionStatus::PLAY:
        // Handlers may let go of the room, so the caller must keep it alive throughout, as
        // AuctionRoom::OnChange does with its own shared pointer.
        signalDispatcher->Dispatch(OnAuctionStartedSignal{.RoomId = GetRoomId()});
        break;
    case AuctionStatus::FINISHED:
        signalDispatcher->Dispatch(OnAuctionFinishedSignal{});
        RunLogged([this] { OnAuctionFinish.Raise(); });
        break;
    case AuctionStatus::REWARDS_ERROR:
        OnRoomResultFailed.Raise();
        Log::Error("Failed to Send Rewards!");
        break;
    // The payout has no signal; AuctionRoom::OnClose asks GetAuctionStatus for it to tell a close
    // after the payout from an early one.
    case AuctionStatus::WAITING:
    case AuctionStatus::REWARDS:
        break;
    }
}

// The field only picks the signal, and other fields are ignored. AuctionRoom::ReportChangesSince
// passes these same four names after a rejoin, so a name changed here must change there too.
void IAuctionRoom::ReportLotChange(int lotIndex, std::string_view field)
{
    const LotState& lot = Lot(lotIndex);
    if (field == "bidOwner")
        signalDispatcher->Dispatch(OnChangeBidOwnerSignal{.BidOwner = lot.bidOwner, .LotIndex = lotIndex});
    else if (field == "bidValue")
        signalDispatcher->Dispatch(OnChangeBidValueSignal{.BidValue = lot.bidValue, .LotIndex = lotIndex});
    else if (field == "dole")
        signalDispatcher->Dispatch(OnChangeCountdownSignal{.Dole = lot.dole});
    else if (field == "status")
        ReportLotStatus(lotIndex);
}

void IAuctionRoom::ReportLotStatus(int lotIndex)
{
    switch (StatusOf(Lot(lotIndex))) {
    case LotStatus::INSPECT:
        signalDispatcher->Dispatch(OnLotInspectSignal{.LotIndex = lotIndex});
        break;
    case LotStatus::PLAY:
        signalDispatcher->Dispatch(OnLotStartedSignal{.LotIndex = lotIndex, .LotCount = GetLotCount()});
        break;
    case LotStatus::FINISHED: {
        // The name is also empty when the bidder is not among the state's players.
        const PlayerData winner = GetLotOwner(lotIndex).value_or(PlayerData());
        signalDispatcher->Dispatch(OnLotFinishedSignal{.LotIndex = lotIndex, .WinnerName = winner.PlayerName});
        break;
    }
    case LotStatus::WAITING:
        break;
    }
}

const LotState& IAuctionRoom::Lot(int lotIndex) const
{
    static const LotState none;
    // With 3 lots, indexes 0 to 2 reach the state, while -1 and 3 give the empty lot. That one is
    // static because callers receive a reference, which must outlive this call.
    return lotIndex >= 0 && lotIndex < GetLotCount() ? State().lots[std::size_t(lotIndex)] : none;
}

const PlayerState& IAuctionRoom::Player(const std::string& playerId) const
{
    static const PlayerState none;
    const PlayerState* player = State().players.Find(playerId);
    return player ? *player : none;
}

} // namespace Zarvex

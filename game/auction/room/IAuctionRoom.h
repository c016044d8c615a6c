#pragma once

#include "game/auction/room/AuctionRecords.h"
#include "game/core/Zarvex.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Zarvex {

struct AuctionState;
struct LotState;
struct PlayerState;

/// An auction as its screens see it: commands, and queries over a state that a server or the tutorial keeps.
///
/// A room that was left answers from its last state. A lot or player that the state lacks reads as zeros and empty
/// texts, so nothing that a server sends makes a query fail.
class IAuctionRoom {
public:
    virtual ~IAuctionRoom() = default;

    virtual Task<std::optional<AuctionConnectionData>> Connect(std::string city) = 0;
    virtual Task<AuctionConnectionData> ConnectWithReservation(std::string reservationJson, std::string city,
                                                               bool isReconnect) = 0;
    virtual Task<> Reconnect(std::string roomId, std::string sessionId) = 0;
    virtual void LeaveRoom() = 0;
    virtual void SendBid() = 0;
    virtual void SendLotReady() = 0;

    /// Both are empty before the first join.
    virtual std::string GetRoomId() const = 0;
    virtual std::string GetSessionId() const = 0;
    /// Whether this object entered an auction that the player had joined before.
    bool Reconnected() const { return reconnected; }
    const std::string& CityId() const { return cityId; }
    const std::optional<AuctionConnectionData>& ConnectionData() const { return connectionData; }

    AuctionStatus GetAuctionStatus() const;
    bool RankedUp() const { return newRank.has_value(); }
    int GetNewRank() const { return newRank.value_or(0); }
    /// Best profit first; equal profits keep the order in which the players came.
    std::vector<Results> GetResults() const;

    int GetPlayersCount() const;
    PlayerData GetPlayerDataById(const std::string& playerId) const;
    PlayerData GetLocalPlayerData() const { return GetPlayerDataById(GetSessionId()); }
    std::vector<PlayerData> GetEnemiesData() const;
    /// The trophies earned in this auction.
    int GetPlayerTrophies(const std::string& playerId) const;
    int GetRank(const std::string& playerId) const;

    int GetLotCount() const;
    std::vector<Auction::ItemData> GetItemIds(int lotIndex) const;
    std::vector<BoxData> GetBoxes(int lotIndex) const;
    int GetLotPrice(int lotIndex) const;
    int GetLotBidValue(int lotIndex) const;
    int GetLotProfit(int lotIndex) const;
    int GetLotRandomSeed(int lotIndex) const;
    /// The highest bidder; none while nobody has bid.
    std::optional<PlayerData> GetLotOwner(int lotIndex) const;
    bool IsLotOwnedByLocalPlayer(int lotIndex) const;
    bool IsLastLot(int lotIndex) const { return lotIndex >= GetLotCount() - 1; }

    int GetCurrentLotIndex() const;
    LotStatus GetCurrentLotStatus() const;
    std::vector<Auction::ItemData> GetCurrentItemIds() const { return GetItemIds(GetCurrentLotIndex()); }
    int GetCurrentLotPrice() const { return GetLotPrice(GetCurrentLotIndex()); }
    int GetCurrentBidValue() const { return GetLotBidValue(GetCurrentLotIndex()); }
    int GetNextBidValue() const;
    int GetRandomSeed() const { return GetLotRandomSeed(GetCurrentLotIndex()); }

    Event<> OnAuctionFinish;
    /// The connection was lost and could not be restored, or the server closed it before the payout.
    Event<> OnRoomDisconnect;
    /// The server could not pay out.
    Event<> OnRoomResultFailed;

protected:
    virtual const AuctionState& State() const = 0;

    // These turn the state as it stands into signals.
    void ReportAuctionStatus();
    void ReportLotChange(int lotIndex, std::string_view field);

    std::shared_ptr<SignalDispatcher> signalDispatcher = GameServices::GetService<SignalDispatcher>();
    bool reconnected = false;
    std::string cityId;
    std::optional<AuctionConnectionData> connectionData;
    std::optional<int> newRank;

private:
    const LotState& Lot(int lotIndex) const;
    const PlayerState& Player(const std::string& playerId) const;
    void ReportLotStatus(int lotIndex);
};

} // namespace Zarvex

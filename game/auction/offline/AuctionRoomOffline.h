#pragma once

#include "game/auction/offline/IAuctionOffline.h"
#include "game/auction/offline/OfflineLotConfig.h"
#include "game/auction/protocol/AuctionState.h"
#include "game/auction/room/IAuctionRoom.h"

namespace Zarvex {

/// An auction without a server, in which nothing happens unless a caller makes it.
class AuctionRoomOffline final : public IAuctionRoom, public IAuctionOffline, public Owner {
public:
    explicit AuctionRoomOffline(std::vector<OfflineLotConfig> lotConfigs);

    /// Builds the lots, and yields no connection.
    Task<std::optional<AuctionConnectionData>> Connect(std::string city) override;
    /// Always fails in the end, for lack of a connection.
    Task<AuctionConnectionData> ConnectWithReservation(std::string reservationJson, std::string city,
                                                       bool isReconnect) override;
    Task<> Reconnect(std::string roomId, std::string sessionId) override;
    void LeaveRoom() override {}
    void SendBid() override;
    /// Opens the current lot for bids.
    void SendLotReady() override { SetLotStatus(LotStatus::PLAY, -1); }

    std::string GetRoomId() const override { return "OfflineRoom"; }
    std::string GetSessionId() const override { return "OfflineSession"; }

    void SetAuctionStatus(const std::string& auctionStatus) override;
    void SetLotStatus(LotStatus status, int lotIndex) override;
    void SetLotStatus(const std::string& lotStatus, int lotIndex) override;
    void SetLotBidOwner(const std::string& owner, int lotIndex) override;
    void SetLotBidValue(int value, int lotIndex) override;
    void SetLotDole(int dole, int lotIndex) override;
    void SetEnemyBid(int enemyIndex) override;

private:
    const AuctionState& State() const override { return state; }

    void CreateFakePlayers();
    int Resolve(int lotIndex) const { return lotIndex < 0 ? GetCurrentLotIndex() : lotIndex; }
    LotState* FindLot(int lotIndex);
    void Bid(const std::string& playerId, std::string_view caller);

    std::vector<OfflineLotConfig> offlineLotConfigs;
    AuctionState state;
};

} // namespace Zarvex

#pragma once

#include "game/auction/room/AuctionRecords.h"

namespace Zarvex {

/// The server's part in an offline auction. Each call reports its signals before it returns.
/// A negative lot index means the current lot, and one that names no lot changes nothing.
class IAuctionOffline {
public:
    virtual void SetAuctionStatus(const std::string& auctionStatus) = 0;
    /// Finishing a lot charges its owner and makes the next lot the current one.
    virtual void SetLotStatus(LotStatus status, int lotIndex) = 0;
    virtual void SetLotStatus(const std::string& lotStatus, int lotIndex) = 0;
    virtual void SetLotBidOwner(const std::string& owner, int lotIndex) = 0;
    /// The next bid rises by the lot's increment, whatever the value.
    virtual void SetLotBidValue(int value, int lotIndex) = 0;
    virtual void SetLotDole(int dole, int lotIndex) = 0;
    /// One of the three rivals bids on the current lot.
    virtual void SetEnemyBid(int enemyIndex) = 0;

protected:
    ~IAuctionOffline() = default;
};

} // namespace Zarvex

#pragma once

#include "game/auction/room/AuctionRoom.h"

namespace Zarvex {

/// A rejoin was asked for, and no auction is saved.
struct AuctionConnectionFailException : std::exception {
    const char* what() const noexcept override { return "There is no auction to rejoin"; }
};

/// Owns the current online auction, and saves its connection so that a restarted game can rejoin it.
class AuctionConnectionService : public Owner, public std::enable_shared_from_this<AuctionConnectionService> {
public:
    static constexpr auto currentRoomKey = "CURRENT_AUCTION";

    // These two fail with the error of the step that failed, and then change nothing, but for one thing: a join that
    // may have taken its seat all the same leaves its auction saved, for the start flow to rejoin.
    Task<std::shared_ptr<AuctionRoom>> ConnectToNewRoom(std::string cityId);
    /// The room's state comes a few frames later.
    Task<std::shared_ptr<AuctionRoom>> ReconnectToActiveRoom();

    /// Null when there is none.
    std::shared_ptr<AuctionRoom> GetConnectedRoom() const { return currentRoom; }
    bool HasConnectedAuction() const { return currentRoom != nullptr; }
    /// Whether a connection is saved.
    bool HasActiveAuction() const;
    /// Forgets the room and its saved connection, without leaving it.
    void DisposeCurrentRoom();
    /// Whether the current room was lost for good since this was last asked.
    bool TakeLostAuction() { return std::exchange(hasLostAuction, false); }

private:
    void MakeCurrent(std::shared_ptr<AuctionRoom> room);
    void OnRoomLost();

    std::shared_ptr<AuctionRoom> currentRoom;
    bool hasLostAuction = false;
};

} // namespace Zarvex

#pragma once

#include "game/auction/room/AuctionSignals.h"
#include "game/auction/room/IAuctionRoom.h"

namespace Zarvex {

class AuctionConnectionService;

/// Stages an auction from the waiting room to the results, by adding and removing scenes as the room reports.
class AuctionController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float lotFinishedDelay MEMBER LotFinishedDelay)
    Q_PROPERTY(float auctioneerFinishDelay MEMBER AuctioneerFinishDelay)
    Q_PROPERTY(float matchmakingTime MEMBER matchmakingTime)

public:
    /// Null outside an auction scene.
    static AuctionController* GetInstance();
    /// Null when the scene found no room. It goes on answering after it was left.
    const std::shared_ptr<IAuctionRoom>& Room() const { return room; }
    /// The instance's room, or null.
    static std::shared_ptr<IAuctionRoom> CurrentRoom();
    /// Starts compiling the scenes that an online auction opens first aside, while the player joins one.
    static void PrepareScenes();
    /// The same for the screens that follow, in the order in which they are first shown. The loader's thread does one
    /// file at a time, and a compile that is needed at once waits for all that was asked before it; so this comes once
    /// nothing else is being compiled.
    static void PrepareScreens();

    /// Seconds that the sold panel stays, and that collecting a lot lasts at least.
    float LotFinishedDelay = 4;
    /// Seconds that the auctioneer stays after a sale.
    float AuctioneerFinishDelay = 2;
    /// The lot that is being collected, or -1.
    int currentCollecting = -1;

protected:
    void Awake() override;

    virtual void LogMatchFinished();
    /// Sets `room`, and answers whether the rest of the online set-up is to be skipped.
    virtual bool ConnectToAuctionRoom(const std::shared_ptr<AuctionConnectionService>& connectionService);
    virtual void LogMatchStartedEvent();

    std::shared_ptr<IAuctionRoom> room;

private:
    void Connect();
    Task<> RunMatchmaking();
    void OnBidButtonPressed();
    void OnLotStarted(const OnLotStartedSignal& signal);
    void LoadAuctionUI();
    Task<> FinishLot(OnLotFinishedSignal signal);
    Task<> ShowSoldPanel(int lotIndex);
    Task<> FinishMatch();
    Task<> CollectWonLots();
    void OnRoomDisconnect();
    void OnRoomFailedToSendRewards();

    float matchmakingTime = 4;
    bool isUILoaded = false;
    /// The last lot that has started or finished.
    int latestLot = 0;
};

} // namespace Zarvex

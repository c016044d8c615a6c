#pragma once

#include "engine/animation/Timeline.h"
#include "game/auction/match/AuctionController.h"
#include "game/auction/offline/IAuctionOffline.h"
#include "game/auction/offline/OfflineLot.h"

namespace Zarvex {

/// Stages the tutorial's auction, in an offline room that a timeline drives.
class OfflineAuctionController : public Zarvex::AuctionController {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "offlineLots")
    Q_PROPERTY(QQmlListProperty<Zarvex::OfflineLot> offlineLots READ offlineLots)
    Q_PROPERTY(Engine::Timeline* playableDirector MEMBER playableDirector)

public:
    /// Null outside the tutorial's auction.
    static OfflineAuctionController* GetOfflineInstance();
    const std::shared_ptr<IAuctionOffline>& RoomOffline() const { return roomOffline; }

    /// Makes the next bid the one that the tutorial requires.
    void SetWaitingForPlayerBid() { waitingForPlayerBid = true; }

private:
    void Awake() override;
    void LogMatchFinished() override;
    bool ConnectToAuctionRoom(const std::shared_ptr<AuctionConnectionService>& connectionService) override;
    void LogMatchStartedEvent() override {}

    Task<> StartWhenReady();
    void ReportBid();
    void ReportBidWithoutMoney();

    SceneList<OfflineLot> offlineLots{this};
    QPointer<Timeline> playableDirector;
    std::shared_ptr<IAuctionOffline> roomOffline;
    bool waitingForPlayerBid = false;
};

} // namespace Zarvex

#pragma once

#include "engine/animation/Tween.h"
#include "game/auction/room/AuctionSignals.h"
#include "game/auction/yard/CameraMover.h"
#include "game/auction/yard/StorageDisplay.h"

namespace Zarvex {

class AuctionController;

/// Builds the row of storage units, opens and sells them as the room reports, and takes the camera along.
class LotController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// A unit with a StorageDisplay and a required property `lotIndex`.
    Q_PROPERTY(QQmlComponent* lotPrefab MEMBER lotPrefab REQUIRED)
    Q_PROPERTY(float lotWidth MEMBER lotWidth NOTIFY rowChanged)
    Q_PROPERTY(float cameraMoveDuration MEMBER cameraMoveDuration)
    Q_PROPERTY(float lastItemDelay MEMBER lastItemDelay)
    Q_PROPERTY(int unitCount READ UnitCount NOTIFY rowChanged)

public:
    void CreateStorageDisplays();
    int UnitCount() const { return int(storageDisplays.size()); }
    /// Null when that lot has no unit.
    StorageDisplay* GetUnit(int lotIndex) const { return storageDisplays.value(lotIndex); }

    void OpenLot(int lotIndex);
    /// Its sound plays at once, and the move when it is played.
    Tween MoveCameraToLotAtIndex(int lotIndex);
    /// Lets the player collect a lot, and shows what it brought.
    Task<> DisplayPlayerCollect(int lotIndex);

Q_SIGNALS:
    void rowChanged();

private:
    void OnEnable() override;
    void OnDisable() override;

    Task<> PreloadModels();
    void EnterRunningAuction();
    Task<> OnAuctionStarted();
    void CreateStorageDisplay(int lot);
    void OnLotInspect(const OnLotInspectSignal& signal);
    void OnLotStarted(const OnLotStartedSignal& signal);
    void OnLotFinished(const OnLotFinishedSignal& signal);
    void Unlock(int lotIndex);
    void HurryToLot(int lotIndex);
    void SetUnitTrigger(int lotIndex, std::string_view trigger);

    QPointer<Template> lotPrefab;
    float lotWidth = 401;
    float cameraMoveDuration = 1.5f;
    float lastItemDelay = 5;

    std::shared_ptr<SignalDispatcher> dispatcher;
    QPointer<AuctionController> auctionController;
    std::shared_ptr<IAuctionRoom> room;
    QPointer<CameraMover> cameraMover;
    QList<QPointer<StorageDisplay>> storageDisplays;
    bool lotsInitialized = false;
    int lastOpenedLot = -1;
    /// What takes the camera to the next lot.
    Tween journey;
};

} // namespace Zarvex

/*
 * Keeps a row of storage units, one per lot, in step with the room's signals. The row is built
 * when the auction starts, or on enabling if it already runs; inspect and start signals bring the
 * camera and open the unit, and a finish signal marks it sold and sends the camera on. The
 * camera's trip is held in journey, which is killed before a new one replaces it, and
 * lastOpenedLot keeps two signals for one lot from opening it twice.
 */
#include "game/auction/yard/LotController.h"

#include "engine/device/Resources.h"
#include "game/auction/match/AuctionController.h"
#include "game/auction/screens/collect/CollectUI.h"
#include "game/auction/screens/money/ProfitCounter.h"
#include "game/core/audio/Sounds.h"

namespace Zarvex {
namespace {

// In seconds, between the camera's arrival and the message that this player is ready for the lot.
constexpr float PauseBeforeLotReady = 0.8f;

} // namespace

void LotController::OnEnable()
{
    cameraMover = CameraMover::Main();
    auctionController = AuctionController::GetInstance();
    room = AuctionController::CurrentRoom();
    dispatcher = GameServices::GetService<SignalDispatcher>();
    if (!room)
        return;

    // lotsInitialized keeps a second enabling during a running auction from building the row
    // again.
    if (room->GetAuctionStatus() != AuctionStatus::WAITING && !lotsInitialized) {
        EnterRunningAuction();
    } else {
        dispatcher->AddListener<OnAuctionStartedSignal>(this, &LotController::OnAuctionStarted);
        PreloadModels();
    }

    // After reconnecting during lot 3, units 0 to 2 are checked, and those the local player owns
    // are set to their won state. This has to follow the building of the row, because
    // SetUnitTrigger skips a lot that has no unit.
    for (int lot = 0; room->Reconnected() && lot < room->GetCurrentLotIndex(); ++lot) {
        if (room->IsLotOwnedByLocalPlayer(lot))
            SetUnitTrigger(lot, "reconnectWinner");
    }

    dispatcher->AddListener<OnLotFinishedSignal>(this, &LotController::OnLotFinished);
    dispatcher->AddListener<OnLotInspectSignal>(this, &LotController::OnLotInspect);
    dispatcher->AddListener<OnLotStartedSignal>(this, &LotController::OnLotStarted);
}

void LotController::OnDisable()
{
    dispatcher->RemoveListener<OnAuctionStartedSignal>(this, &LotController::OnAuctionStarted);
    dispatcher->RemoveListener<OnLotFinishedSignal>(this, &LotController::OnLotFinished);
    dispatcher->RemoveListener<OnLotInspectSignal>(this, &LotController::OnLotInspect);
    dispatcher->RemoveListener<OnLotStartedSignal>(this, &LotController::OnLotStarted);
}

// Building a unit is much quicker when its models are compiled already.
Task<> LotController::PreloadModels()
{
    // Loads one model a frame, to spread the cost over the wait.
    for (const std::string& model : Resources::List("Items")) {
        co_await NextFrame();
        Resources::LoadTemplate(model);
    }
    AuctionController::PrepareScreens();
}

void LotController::EnterRunningAuction()
{
    CreateStorageDisplays();
    const int lot = room->GetCurrentLotIndex();
    const SceneObject rig = cameraMover->CM_CameraControls;
    // Puts the rig at the current lot without a tween: with a lotWidth of 401, lot 2 lies 802
    // along the rig's own x axis.
    rig.SetPosition(rig.Position() + rig.Rotation().rotatedVector({lotWidth * float(lot), 0, 0}));

    const LotStatus status = room->GetCurrentLotStatus();
    // OpenLot is used rather than Unlock, so there is no padlock sound; it still records the lot,
    // and a later start signal for it does not open it again.
    if (status == LotStatus::INSPECT || status == LotStatus::PLAY) {
        OpenLot(lot);
        cameraMover->StartInspect();
    }
}

// The first lot is inspected at once, and the others much later: one unit a frame keeps each frame short.
Task<> LotController::OnAuctionStarted()
{
    // The flag is set before the first suspension, so a repeated start signal during the build
    // cannot add a second row.
    if (std::exchange(lotsInitialized, true))
        co_return;
    for (int lot = 0; lot < room->GetLotCount(); ++lot) {
        if (lot > 0)
            co_await NextFrame();
        CreateStorageDisplay(lot);
    }
}

void LotController::CreateStorageDisplays()
{
    lotsInitialized = true;
    for (int lot = 0; lot < room->GetLotCount(); ++lot)
        CreateStorageDisplay(lot);
}

void LotController::CreateStorageDisplay(int lot)
{
    // Units have to be created in rising lot order from 0, since GetUnit takes a lot's index as
    // its place in storageDisplays.
    auto* unit = Instantiate<StorageDisplay>(lotPrefab, Object(), {{"lotIndex", lot}});
    unit->Init(room);
    storageDisplays.append(unit);
    unit->Distribute(lot);
    unit->Object().SetPosition({lotWidth * float(lot), 0, 0});
    Q_EMIT rowChanged();
}

// The first lot opens for its inspection, and every later one for its bidding.
void LotController::OnLotInspect(const OnLotInspectSignal& signal)
{
    HurryToLot(signal.LotIndex);
    cameraMover->StartInspect();
    if (signal.LotIndex == 0)
        Unlock(0);
}

void LotController::OnLotStarted(const OnLotStartedSignal& signal)
{
    HurryToLot(signal.LotIndex);
    // The inspection may have passed during a drop.
    if (!cameraMover->IsInspecting())
        cameraMover->StartInspect();
    // Does nothing for a lot that its inspection has already opened.
    Unlock(signal.LotIndex);
}

void LotController::OnLotFinished(const OnLotFinishedSignal& signal)
{
    cameraMover->FinishInspect();
    SetUnitTrigger(signal.LotIndex, "sold");
    // Stops a trip still under way before a new one is planned, also when this was the last lot
    // and none follows.
    journey.Kill();
    if (room->IsLastLot(signal.LotIndex))
        return;

    // The room hears that the player is ready only when the whole sequence has run. Killing the
    // journey on the way, as HurryToLot does, also drops that message.
    journey = Tween::Sequence(this)
                  .AppendInterval(auctionController->LotFinishedDelay + auctionController->AuctioneerFinishDelay)
                  .Append(MoveCameraToLotAtIndex(signal.LotIndex + 1))
                  .AppendInterval(PauseBeforeLotReady)
                  .AppendCallback([this] { room->SendLotReady(); })
                  .Play();
}

// The server does not wait for a player whose connection was down.
void LotController::HurryToLot(int lotIndex)
{
    // The camera's move snaps to whole numbers, so the target is rounded before the exact
    // comparison; a lotWidth of 400.5 would otherwise not match at lot 1. A rig still on its way
    // counts as not there, and its journey gives way to a direct move without pauses.
    if (cameraMover->CM_CameraControls.Position().x() == std::round(lotWidth * float(lotIndex)))
        return;
    journey.Kill();
    journey = MoveCameraToLotAtIndex(lotIndex).Play();
}

void LotController::Unlock(int lotIndex)
{
    if (lotIndex == lastOpenedLot)
        return;
    PlaySound("sfx_padlock");
    OpenLot(lotIndex);
}

void LotController::OpenLot(int lotIndex)
{
    lastOpenedLot = lotIndex;
    SetUnitTrigger(lotIndex, "open");
}

void LotController::SetUnitTrigger(int lotIndex, std::string_view trigger)
{
    if (const StorageDisplay* unit = GetUnit(lotIndex))
        unit->animator->SetTrigger(trigger);
}

Tween LotController::MoveCameraToLotAtIndex(int lotIndex)
{
    PlaySound("sfx_storage_move");
    const SceneObject rig = cameraMover->CM_CameraControls;
    const QVector3D target(lotWidth * float(lotIndex), 0, 0);
    // The time grows with the distance, so the average speed stays the same: with 401 and 1.5
    // seconds per lot, two lots take 3 seconds, and a rig already there takes none.
    const float seconds = cameraMoveDuration * rig.Position().distanceToPoint(target) / lotWidth;
    return Tween::MoveX(this, rig, target.x(), seconds).SetSnapping().SetEase(QEasingCurve::OutQuad);
}

Task<> LotController::DisplayPlayerCollect(int lotIndex)
{
    const QPointer<StorageDisplay> unit = GetUnit(lotIndex);
    if (!unit)
        co_return;

    // Each step waits for the one before: the camera arrives, then the screen is added, and only
    // then can Find look up its CollectUI.
    co_await MoveCameraToLotAtIndex(lotIndex);
    co_await Scenes::Add("CollectUI");
    co_await NextFrame();

    Find<CollectUI>()->InitCollectUI(lotIndex);
    dispatcher->Dispatch(OnLotCollectStart{.LotIndex = lotIndex});
    unit->animator->SetTrigger("collect");
    unit->collecting = true;
    co_await Seconds(auctionController->LotFinishedDelay);
    // Collecting lasts until the unit is empty, however long the player takes, and at least for
    // the delay above.
    co_await Until([&] { return unit->IsEmpty(); });

    dispatcher->Dispatch(OnLotCollectAll{.LotIndex = lotIndex});
    ProfitCounter* counter = Find<ProfitCounter>();
    // The counter gets its amount before it starts, and the screen stays up for lastItemDelay
    // seconds to show it.
    counter->SetProfit(room->GetLotProfit(lotIndex));
    counter->StartCounter();
    co_await Seconds(lastItemDelay);

    Scenes::Remove("CollectUI");
    unit->collecting = false;
}

} // namespace Zarvex

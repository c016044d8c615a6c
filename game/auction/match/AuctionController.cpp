/*
 * Runs an auction match on the player's side, from joining the connected room to the results
 * scene. Awake takes over the room, picks the point at which to go on and then listens for
 * signals; without a live room it opens the router and sets up nothing more. The room holds the
 * state of the match, while this code reports readiness and bids to it and shows what it says. The
 * longer steps are coroutines that can overlap, so they share the latest lot and a flag for the
 * loaded screens to notice when a newer lot has overtaken them.
 */
#include "game/auction/match/AuctionController.h"

#include "engine/device/Resources.h"
#include "framework/signals/WaitForSignal.h"
#include "game/auction/room/AuctionConnectionService.h"
#include "game/auction/screens/sold/LotFinishedUI.h"
#include "game/auction/waiting/WaitingForOtherPlayersUI.h"
#include "game/auction/yard/LotController.h"
#include "game/core/analytics/AnalyticsService.h"
#include "game/core/audio/BgmManager.h"
#include "game/core/flow/RouterService.h"
#include "game/core/flow/SceneNames.h"
#include "game/core/player/ProgressionModel.h"

namespace Zarvex {
namespace {

// The QPointer turns null when the controller is destroyed, so a later caller finds no instance
// instead of a dangling one.
QPointer<AuctionController>& Instance()
{
    return RunState<QPointer<AuctionController>>();
}

std::shared_ptr<AnalyticsService> Analytics()
{
    return GameServices::GetService<AnalyticsService>();
}

void OpenRouter(RoutingSource source)
{
    GameServices::GetService<RouterService>()->OpenRouter(source);
}

// Reads what the room holds at that moment, so it serves both the start and the end of a match. A
// lot without an owner gets the id of a default PlayerData, and a room without connection data
// gets the present time as its start.
MatchReport ReportOn(const IAuctionRoom& room)
{
    MatchReport report{.cityId = room.CityId(),
                       .sessionId = room.GetSessionId(),
                       .roomId = room.GetRoomId(),
                       .startTime = room.ConnectionData() ? room.ConnectionData()->StartTime : Time::UtcNow(),
                       .localPlayerId = room.GetSessionId()};
    for (int lot = 0; lot < room.GetLotCount(); ++lot) {
        report.lots.push_back({.ownerId = room.GetLotOwner(lot).value_or(PlayerData()).PlayerId,
                               .bidValue = room.GetLotBidValue(lot),
                               .price = room.GetLotPrice(lot),
                               .itemCount = int(room.GetItemIds(lot).size() + room.GetBoxes(lot).size())});
    }
    for (const Results& line : room.GetResults())
        report.results.push_back({line.PlayerData.PlayerId, line.PlayerProfit, line.PlayerTrophies});
    return report;
}

} // namespace

AuctionController* AuctionController::GetInstance()
{
    return Instance();
}

// Null when there is no controller, and also when the controller found no live room.
std::shared_ptr<IAuctionRoom> AuctionController::CurrentRoom()
{
    return Instance() ? Instance()->room : nullptr;
}

void AuctionController::PrepareScenes()
{
    Resources::PrepareScene(SceneNameConstants::GameMain);
    Resources::PrepareScene("AuctionWorld");
}

void AuctionController::PrepareScreens()
{
    for (const char* scene :
         {"MatchmakingUI", "AuctionUI", "AuctioneerUI", "LotFinishedUI", "CollectUI", "ResultsScene"})
        Resources::PrepareScene(scene);
}

void AuctionController::Awake()
{
    GameServices::GetService<BgmManager>()->PlayBgm(BgmManager::GameplayMusic);
    // Set before Connect, so whatever Connect sets off can already find the controller.
    Instance() = this;
    Connect();
    // Connect leaves the room null when it has sent the player to the router. The listeners below
    // use the room without a check, so they must not be added then.
    if (!room)
        return;

    Scenes::Add("AuctionWorld");
    const auto dispatcher = GameServices::GetService<SignalDispatcher>();
    dispatcher->AddListener<OnBidButtonClicked>(this, &AuctionController::OnBidButtonPressed);
    dispatcher->AddListener<OnLotStartedSignal>(this, &AuctionController::OnLotStarted);
    dispatcher->AddListener<OnLotFinishedSignal>(this, &AuctionController::FinishLot);

    Analytics()->logLoadToReconnect();
    // Coming back to a match must not count it a second time.
    if (!room->Reconnected())
        Analytics()->IncrementAuctionsPlayed();
    Analytics()->UpdateCurrentScreen("Auction");
}

// The result is true when there is no room and the router has been opened, which tells Connect to
// stop; false means that the room is set.
bool AuctionController::ConnectToAuctionRoom(const std::shared_ptr<AuctionConnectionService>& connectionService)
{
    // A room that has ended while this scene was loading has told nobody.
    if (const auto connected = connectionService->GetConnectedRoom(); connected && !connected->HasEnded()) {
        room = connected;
        return false;
    }

    Log::Error("There is no connected auction room!");
    OpenRouter(RoutingSource::Disconnected);
    return true;
}

void AuctionController::Connect()
{
    if (ConnectToAuctionRoom(GameServices::GetService<AuctionConnectionService>()))
        return;

    room->OnRoomDisconnect.Add(this, &AuctionController::OnRoomDisconnect);
    room->OnRoomResultFailed.Add(this, &AuctionController::OnRoomFailedToSendRewards);

    const int lot = room->GetCurrentLotIndex();
    const LotStatus status = room->GetCurrentLotStatus();
    // The end is tested first, as a finished last lot would otherwise pass for a later lot and
    // report ready. Any other lot after the first skips matchmaking; lot 0 goes through it.
    if (status == LotStatus::FINISHED && room->IsLastLot(lot))
        FinishMatch();
    else if (lot != 0)
        room->SendLotReady();
    else
        RunMatchmaking();

    // Awake adds the listeners after Connect, so the start signal of a lot already in play cannot
    // be relied on to load the screens.
    if (room->Reconnected() && status == LotStatus::PLAY)
        LoadAuctionUI();
}

Task<> AuctionController::RunMatchmaking()
{
    // The signal is awaited only while the auction has yet to start; if it had been sent already,
    // the wait might never end.
    if (room->GetAuctionStatus() == AuctionStatus::WAITING)
        co_await WaitForSignal<OnAuctionStartedSignal>(GameServices::GetService<SignalDispatcher>());

    const QPointer<WaitingForOtherPlayersUI> waitingRoom = Find<WaitingForOtherPlayersUI>();
    // A missing waiting room counts as over, and the QPointer covers one that is destroyed during
    // the wait.
    co_await Until([&] { return !waitingRoom || waitingRoom->IsOver(); });

    RunLogged([this] { LogMatchStartedEvent(); });
    co_await Scenes::Add("MatchmakingUI");
    co_await Seconds(matchmakingTime);
    Scenes::Remove("MatchmakingUI");
    room->SendLotReady();
}

void AuctionController::OnBidButtonPressed()
{
    room->SendBid();
}

void AuctionController::OnLotStarted(const OnLotStartedSignal& signal)
{
    latestLot = signal.LotIndex;
    LoadAuctionUI();
}

void AuctionController::LoadAuctionUI()
{
    // A start signal and a reconnect can both ask for the screens. The exchange lets the first one
    // through and turns the rest away until FinishLot clears the flag.
    if (std::exchange(isUILoaded, true))
        return;
    // AuctionUI stays between lots, while FinishLot removes AuctioneerUI after each, so the check
    // is for the one that may still be there.
    if (!Scenes::IsLoadedOrLoading("AuctionUI"))
        Scenes::Add("AuctionUI");
    Scenes::Add("AuctioneerUI");
}

// Takes the signal by value, because the coroutine goes on after the dispatcher's call has
// returned and a reference might no longer be valid.
Task<> AuctionController::FinishLot(OnLotFinishedSignal signal)
{
    // The local copy keeps the index of this sale while latestLot can move on during the delay. If
    // lot 2 ends and lot 3 starts meanwhile, latestLot is 3 and the panel for 2 is skipped.
    const int lot = latestLot = signal.LotIndex;
    co_await Seconds(AuctioneerFinishDelay);
    Scenes::Remove("AuctioneerUI");
    // A lot that started during the delay found the flag still set and loaded nothing, hence the
    // second chance below.
    isUILoaded = false;

    // News of a sale can come late, after a drop. It must not keep the player from a lot that has started since.
    if (latestLot == lot)
        co_await ShowSoldPanel(lot);
    else if (room->GetCurrentLotStatus() == LotStatus::PLAY)
        LoadAuctionUI();

    // Counting the purchase and ending the match do not depend on the panel, so a late sale still
    // gets both.
    if (room->IsLotOwnedByLocalPlayer(lot))
        Analytics()->IncrementLockersBought(1);
    if (room->IsLastLot(lot))
        FinishMatch();
}

Task<> AuctionController::ShowSoldPanel(int lotIndex)
{
    // A lot without an owner has no buyer to show, so the panel is left out and FinishLot goes on
    // at once.
    const auto owner = room->GetLotOwner(lotIndex);
    if (!owner)
        co_return;

    // The scene has to be loaded before Find can return its panel, which is used without a check.
    co_await Scenes::Add("LotFinishedUI");
    Find<LotFinishedUI>()->Init(*owner, room->GetLotProfit(lotIndex), room->GetLotBidValue(lotIndex));
    co_await Seconds(LotFinishedDelay);
    Scenes::Remove("LotFinishedUI");
}

Task<> AuctionController::FinishMatch()
{
    co_await Until([this] { return room->GetAuctionStatus() == AuctionStatus::REWARDS; });
    // The shared pointer keeps the room object after leaving, and the lots, trophies and rank are
    // still read from it below.
    room->LeaveRoom();
    co_await CollectWonLots();

    const auto progression = GameServices::GetService<ProgressionModel>();
    progression->SetTrophiesEarned(room->GetPlayerTrophies(room->GetSessionId()));
    if (room->RankedUp())
        progression->SetNewRank(room->GetNewRank());
    LogMatchFinished();
    Scenes::Add("ResultsScene");
}

Task<> AuctionController::CollectWonLots()
{
    // AuctionWorld is added without waiting, so the yard's controller may not be there yet.
    co_await Until([] { return Find<LotController>() != nullptr; });
    // Goes from the last lot to the first and waits for each display to end: a player who owns
    // lots 0 and 3 sees 3, then 0.
    for (int lot = room->GetLotCount() - 1; lot >= 0; --lot) {
        if (!room->IsLotOwnedByLocalPlayer(lot))
            continue;
        currentCollecting = lot;
        co_await Find<LotController>()->DisplayPlayerCollect(lot);
    }
    // Lot numbers start at 0, so -1 is free to mean that nothing is being collected.
    currentCollecting = -1;
}

void AuctionController::LogMatchStartedEvent()
{
    Analytics()->LogMatchStarted(ReportOn(*room));
}

void AuctionController::LogMatchFinished()
{
    Analytics()->LogMatchFinished(ReportOn(*room));
}

void AuctionController::OnRoomDisconnect()
{
    OpenRouter(RoutingSource::Disconnected);
}

// Unlike after a disconnect, the room is left explicitly here before the router opens, and the
// router is given a reason of its own.
void AuctionController::OnRoomFailedToSendRewards()
{
    room->LeaveRoom();
    OpenRouter(RoutingSource::ResultFailed);
}

} // namespace Zarvex

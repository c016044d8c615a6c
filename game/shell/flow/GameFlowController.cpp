#include "game/shell/flow/GameFlowController.h"

#include "framework/timers/ConditionalAwaiter.h"
#include "game/auction/room/AuctionConnectionService.h"
#include "game/core/ads/AdLoader.h"
#include "game/core/analytics/AnalyticsService.h"
#include "game/core/analytics/GameServerConnectionAnalytics.h"
#include "game/core/audio/BgmManager.h"
#include "game/core/backend/Endpoints.h"
#include "game/core/backend/GameApiClient.h"
#include "game/core/backend/RetryDelay.h"
#include "game/core/config/CharacterRepository.h"
#include "game/core/config/ConfigDownloader.h"
#include "game/core/flow/ILobby.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/player/PlayerProfile.h"
#include "game/core/player/ProgressionModel.h"
#include "game/economy/catalog/CatalogModel.h"
#include "game/economy/catalog/CategoryConfigRepository.h"
#include "game/economy/pawnshop/IPawnShopModel.h"
#include "game/shell/flow/PopUpUI.h"
#include "modules/VNApp.h"
#include "modules/analytics/VNAnalytics.h"
#include "modules/identity/IAuthProvider.h"
#include "modules/login/IVNLogin.h"

namespace Zarvex {
namespace {

constexpr auto PopupScene = "PopupUI";
constexpr double RoomSyncTimeout = 10;
/// How often, and for how long, the counts are read again after an auction was given up.
constexpr double LostAuctionRereadSeconds = 10;
constexpr double LostAuctionWatchSeconds = 600;

void UpdateCategoryConfigs(const IConfigDownloader& configDownloader)
{
    const auto repository = GameServices::GetService<ICategoryConfigRepository>();
    for (const CategoryConfig& category : configDownloader.GetCategoryConfigs())
        repository->AddConfig(category);
}

void UpdateCharacterConfigs(const IConfigDownloader& configDownloader)
{
    const auto repository = GameServices::GetService<ICharacterRepository>();
    for (const CharacterConfig& character : configDownloader.GetCharacterConfigs())
        repository->AddConfig(character.Id, character);
}

void SetupUserIdProperty()
{
    VNAnalytics::Instance()->SetUserProperty("game_user_id", VNApp::Auth()->GetGameUserId());
}

bool IsPlaying()
{
    return GameServices::GetService<AuctionConnectionService>()->HasActiveAuction();
}

/// Until `isDone`, the room is gone or the deadline has passed.
Task<> WaitForRoom(std::shared_ptr<AuctionRoom> room, std::function<bool()> isDone, double deadline)
{
    co_await ConditionalAwaiter([&] { return isDone() || room->HasEnded() || Time::Unscaled() >= deadline; });
}

/// Whether the room has shown its players, and answered since, by the deadline.
Task<bool> WaitRoomSync(std::shared_ptr<AuctionRoom> room, double deadline)
{
    const auto isSynced = [&] { return room->GetPlayersCount() > 0 && room->IsAnswering(); };
    co_await WaitForRoom(room, isSynced, deadline);
    co_return isSynced();
}

/// Until the server has paid out the room's auction or failed to, or the room is gone.
Task<> WaitForPayout(std::shared_ptr<AuctionRoom> room)
{
    co_await WaitForRoom(
        room,
        [&] {
            const AuctionStatus status = room->GetAuctionStatus();
            return status == AuctionStatus::REWARDS || status == AuctionStatus::REWARDS_ERROR;
        },
        Time::Unscaled() + RoomSyncTimeout);
}

/// False when the router has been asked to open again, since its scene replaces this one only in the next frame.
Task<bool> LoadScene(std::string name, std::string music)
{
    if (GameServices::GetService<RouterService>()->IsOpening())
        co_return false;

    GameServices::GetService<BgmManager>()->PlayBgm(music);
    co_await Scenes::Load(name);
    co_return true;
}

/// The server goes on with an auction that the game has given up, and pays it out when its last lot is sold, which may
/// be minutes after the start flow read the player's counts. They are read again now and then, until they have
/// changed, another auction is joined or no auction could still be running.
Task<> ReadCountsUntilThePayout()
{
    const auto connections = GameServices::GetService<AuctionConnectionService>();
    const auto currencyModel = GameServices::GetService<CurrencyModel>();
    const std::shared_ptr<AuctionRoom> lostRoom = connections->GetConnectedRoom();
    const std::optional<CurrencyAmounts> before = co_await currencyModel->Get();
    for (double waited = 0; before && waited < LostAuctionWatchSeconds; waited += LostAuctionRereadSeconds) {
        co_await Seconds(LostAuctionRereadSeconds);
        if (connections->GetConnectedRoom() != lostRoom)
            co_return;
        currencyModel->InvalidateCache();
        const std::optional<CurrencyAmounts> now = co_await currencyModel->Get();
        if (now && (now->Trophies != before->Trophies || now->SoftCurrency != before->SoftCurrency)) {
            const auto dispatcher = GameServices::GetService<SignalDispatcher>();
            dispatcher->Dispatch(OnUpdateSoftCurrency{.currency = now->SoftCurrency});
            dispatcher->Dispatch(OnUpdateProgression());
            co_return;
        }
    }
}

// The flow that awaits this ends with the router's scene, which the lobby replaces, while this goes on.
Task<bool> LoadLobbyScene()
{
    if (!co_await LoadScene("LobbyUI", BgmManager::MenuMusic))
        co_return false;
    // The lobby alone would not say why the auction has gone.
    if (GameServices::GetService<AuctionConnectionService>()->TakeLostAuction()) {
        Scenes::Add(AuctionLostPopup::SceneName);
        ReadCountsUntilThePayout();
    }
    co_return true;
}

Task<> LoadPawnShop()
{
    if (!co_await LoadLobbyScene())
        co_return;

    // The lobby wires its buttons when it starts.
    co_await NextFrame();
    if (ILobby* lobby = ILobby::GetInstance())
        lobby->ReconnectToPawnShop();
}

} // namespace

void GameFlowController::Init(RoutingSource source)
{
    routingSource = source;
    switch (source) {
    case RoutingSource::RequiredUpdate:
        OpenUpdatePopUp();
        break;
    case RoutingSource::ServerMaintenance:
        OpenServerMaintenancePopUp();
        break;
    case RoutingSource::Disconnected:
    case RoutingSource::PawnShopScreen:
        OpenDisconnectPopUp();
        [[fallthrough]];
    default:
        LoadGameFlow();
    }
}

void GameFlowController::Retry()
{
    GameServices::GetService<RouterService>()->OpenRouter(RoutingSource::Initialization);
}

Task<> GameFlowController::LoadGameFlow()
{
    try {
        co_await RunSteps();
    } catch (const RequiredUpdateException& stop) {
        Log::Warning(stop.ToString());
    } catch (const ServerMaintenanceException& stop) {
        Log::Warning(stop.ToString());
    } catch (...) {
        ShowFailure();
        throw;
    }
}

Task<> GameFlowController::RunSteps()
{
    co_await LoginAccount();

    GameServices::GetService<AnalyticsService>()->StartRouterFlow();
    co_await ValidateProfile();
    co_await ClaimMissingRewards();
    co_await UpdateConfigs();
    co_await UpdatePawnShop();
    GameServerConnectionAnalytics::LogTimeToLoadConfigs();

    AdLoader::RequestAds();
    SetupUserIdProperty();
    co_await LoadNextScene();
}

Task<> GameFlowController::LoginAccount()
{
    // A social login may outlive its game user, whose stored credentials can be lost or refused.
    if (VNApp::Auth()->GetGameUserId().empty() && !co_await VNApp::Login()->RestoreGameUser()) {
        co_await LoginAsGuest();
        co_await CreateInitialProfile();
    }
}

Task<> GameFlowController::LoginAsGuest()
{
    for (RetryDelay delay(500);; co_await delay.Next()) {
        try {
            co_await VNApp::Auth()->LoginWithInstallation();
            co_return;
        } catch (const RefusedRequest&) {
            // Refused before it left, it would be refused again: it ends the flow, which says why.
            throw;
        } catch (const std::exception& error) {
            Log::Error("Login Failed! :{}", error.what());
        }
        // A login that failed after its sign-in has left a user, for whom every further one would be refused.
        if (!VNApp::Auth()->GetGameUserId().empty())
            co_return;
        OpenDisconnectPopUp();
    }
}

Task<> GameFlowController::CreateInitialProfile()
{
    const ProfileInfo profile = PlayerProfile::InitialProfileInfo();
    for (RetryDelay delay(1000);;) {
        std::string reason;
        try {
            co_await GameServices::GetService<GameApiClient>()->PostProfileInfo(profile.Alias(), profile.PictureUrl());
            co_return;
        } catch (const RequestFailureException& failure) {
            // A request refused before it left would be refused again: it ends the flow, which says why.
            if (failure.WasRefused)
                throw;
            // The body alone is empty when no answer came.
            reason = failure.ToString();
        }
        co_await delay.Next();
        Log::Error(reason);
        OpenDisconnectPopUp();
    }
}

Task<> GameFlowController::ValidateProfile()
{
    for (RetryDelay delay(500);; co_await delay.Next()) {
        bool isMissing = false;
        bool isSignedOut = false;
        try {
            co_await GameServices::GetService<GameApiClient>()->GetProfileInfo();
            co_return;
        } catch (const RequestFailureException& failure) {
            if (failure.WasRefused)
                throw;
            isMissing = failure.StatusCode == 404;
        } catch (const std::exception&) {
            // The identity service signs out a user whose token it refuses to renew, which is the first request's.
            if (!VNApp::Auth()->GetGameUserId().empty())
                throw;
            isSignedOut = true;
        }
        if (isSignedOut) {
            Log::Warning("[GameFlowController] The player was signed out, and is signed in again");
            co_await LoginAccount();
            continue;
        }
        OpenDisconnectPopUp();
        if (isMissing)
            co_await CreateInitialProfile();
    }
}

Task<> GameFlowController::ClaimMissingRewards()
{
    return GameServices::GetService<GameApiClient>()->RetryVideoAdReward();
}

Task<> GameFlowController::UpdateConfigs()
{
    const auto configDownloader = GameServices::GetService<IConfigDownloader>();
    co_await configDownloader->DownloadCurrentConfig();
    if (configDownloader->IsMaintenanceActive()) {
        GameServices::GetService<SignalDispatcher>()->Dispatch<ServerMaintenanceSignal>();
        throw ServerMaintenanceException();
    }
    // The document is kept until the next pass, and one without the game's constants would leave the shops unable to
    // price, sell or hurry: it fails this pass as a failed request does, and the player's retry downloads it anew.
    co_await configDownloader->GetGameConfig();

    const auto currencyModel = GameServices::GetService<CurrencyModel>();
    currencyModel->InvalidateCache();
    const auto currencies = currencyModel->Get();
    co_await ItemsConfigDownloader::UpdateItems();
    co_await currencies;

    UpdateCategoryConfigs(*configDownloader);
    co_await GameServices::GetService<CatalogModel>()->FetchCatalog();
    UpdateCharacterConfigs(*configDownloader);
}

Task<> GameFlowController::UpdatePawnShop()
{
    for (RetryDelay delay(500);; co_await delay.Next()) {
        try {
            co_await GameServices::GetService<IPawnShopModel>()->Init();
            co_return;
        } catch (const RequiredUpdateException&) {
            throw;
        } catch (const ServerMaintenanceException&) {
            throw;
        } catch (const RequestFailureException& failure) {
            if (failure.WasRefused)
                throw;
            Log::Error(failure.what());
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
}

Task<> GameFlowController::LoadNextScene()
{
    const auto connections = GameServices::GetService<AuctionConnectionService>();
    if (!IsPlaying()) {
        if (routingSource == RoutingSource::PawnShopScreen)
            co_await LoadPawnShop();
        else
            co_await LoadLobbyScene();
    } else if (co_await TryToReconnect()) {
        connections->TakeLostAuction();
        GameServerConnectionAnalytics::LogReconnectionStatusSuccess();
        co_await LoadScene("GameScene", BgmManager::GameplayMusic);
    } else {
        GameServerConnectionAnalytics::LogReconnectionStatusFail();
        co_await LoadLobbyScene();
    }
}

Task<bool> GameFlowController::TryToReconnect()
{
    if (Endpoints::IsReconnectDisabled())
        co_return false;

    const auto connections = GameServices::GetService<AuctionConnectionService>();
    const double deadline = Time::Unscaled() + AuctionRoom::StartRejoinTime;
    try {
        const auto room = co_await connections->ReconnectToActiveRoom();
        if (!co_await WaitRoomSync(room, deadline)) {
            room->Detach();
            throw RoomError(
                fmt::format("The room did not show its players and answer within {} s", AuctionRoom::StartRejoinTime));
        }
        if (room->GetAuctionStatus() == AuctionStatus::WAITING || room->GetAuctionStatus() == AuctionStatus::PLAY)
            co_return true;

        co_await WaitForPayout(room);
        room->LeaveRoom();
        connections->DisposeCurrentRoom();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // The auction ended while the player was away, or its room has closed and refuses the rejoin, and its payout may
    // well have come after the currencies were read above: the lobby must not show the figures from before it.
    const auto currencyModel = GameServices::GetService<CurrencyModel>();
    currencyModel->InvalidateCache();
    co_await currencyModel->Get();
    co_return false;
}

Task<> GameFlowController::LoadPopupScene()
{
    if (!Scenes::IsLoadedOrLoading(PopupScene))
        Scenes::Add(PopupScene);
    co_await Until([] { return PopUpUI::GetInstance() != nullptr; });
}

Task<> GameFlowController::OpenDisconnectPopUp()
{
    if (std::exchange(hasShownDisconnect, true))
        co_return;

    co_await LoadPopupScene();
    PopUpUI::GetInstance()->EnableErrorPopUp();
}

Task<> GameFlowController::OpenUpdatePopUp()
{
    co_await LoadPopupScene();
    PopUpUI::GetInstance()->EnableUpdatePopUp();
    DisableLoadingIndicator();
}

Task<> GameFlowController::OpenServerMaintenancePopUp()
{
    co_await LoadPopupScene();
    PopUpUI::GetInstance()->EnableServerMaintenancePopup();
    DisableLoadingIndicator();
}

void GameFlowController::ShowFailure()
{
    Scenes::Remove(PopupScene);
    DisableLoadingIndicator();
    failurePanel.SetActive(true);
}

void GameFlowController::DisableLoadingIndicator()
{
    if (loadingIndicator)
        loadingIndicator.SetActive(false);
}

} // namespace Zarvex

/*
 * Runs the lobby: its buttons load and unload screens through a scene flow controller, whose
 * per-scene callbacks send focus signals and report the visit. Awake builds that controller and
 * registers the callbacks before Start wires the buttons that use it. Joining an auction takes a
 * separate path, which retries a few times and either ends in the auction's scene or gives the
 * lobby back. Request failures of the currency and pawn shop models leave through the router.
 */
#include "game/shell/lobby/LobbyController.h"

#include "game/auction/match/AuctionController.h"
#include "game/auction/room/AuctionConnectionService.h"
#include "game/core/analytics/AnalyticsService.h"
#include "game/core/analytics/GameServerConnectionAnalytics.h"
#include "game/core/audio/Sounds.h"
#include "game/core/flow/RouterService.h"
#include "game/core/flow/SceneNames.h"
#include "game/core/onboarding/OnboardingDAO.h"
#include "game/core/player/CurrencyModel.h"
#include "game/economy/pawnshop/IPawnShopModel.h"
#include "game/economy/prices/ItemPriceCalculator.h"
#include "game/shell/lobby/LobbyAnalytics.h"
#include "game/shell/settings/SettingsUI.h"

namespace Zarvex {
namespace {

constexpr int JoinAttempts = 3;
constexpr int JoinPauseMilliseconds = 500;
constexpr auto ScreensGroup = "Screens";
constexpr auto PawnShopGroup = "PawnShop";

void ReportScreen(const std::string& screenName)
{
    GameServices::GetService<AnalyticsService>()->UpdateCurrentScreen(screenName);
}

// Builds the signal itself and takes no arguments, so an instantiation can be handed over directly
// as a scene callback, as SetSceneCallbacks does for losing focus.
template <class FocusSignal>
void Dispatch()
{
    GameServices::GetService<SignalDispatcher>()->Dispatch(FocusSignal{});
}

void OpenRouter(RoutingSource source)
{
    GameServices::GetService<RouterService>()->OpenRouter(source);
}

/// True once the auction's scene has replaced the lobby.
Task<bool> TryToJoin(std::string cityId)
{
    const auto connections = GameServices::GetService<AuctionConnectionService>();
    // Declared outside the try block so that the code after it can tell the two failures apart:
    // null means that no room was joined, anything else that a seat was taken but the scene did
    // not load.
    std::shared_ptr<AuctionRoom> room;
    try {
        room = co_await connections->ConnectToNewRoom(cityId);
        // The seat is taken by now, so a report that fails must not keep the player from it.
        RunLogged([&] { GameServices::GetService<AnalyticsService>()->LogMatchRequest(cityId); });
        co_await Scenes::Load(SceneNameConstants::GameMain);
        co_return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        GameServerConnectionAnalytics::LogConnectionStatusFail(error.what());
    }
    // Nobody will play the auction that could not be shown: its seat goes back while the room still gathers, and the
    // start flow must not take the player back to it.
    if (room) {
        room->LeaveRoom();
        connections->DisposeCurrentRoom();
    }
    co_return false;
}

} // namespace

void LobbyController::Awake()
{
    GameServices::GetService<CurrencyModel>()->OnRequestFailure.Add(this,
                                                                    [] { OpenRouter(RoutingSource::Disconnected); });
    GameServices::GetService<IPawnShopModel>()->OnRequestFailure.Add(this,
                                                                     [] { OpenRouter(RoutingSource::PawnShopScreen); });

    // This has to come before SetSceneCallbacks, which uses the controller at once. The scene
    // listeners below make openScreenChanged fire for each scene that comes or goes, so that
    // OpenScreen is read again.
    sceneFlowController.emplace(SceneFlowConfig::FromResource(sceneFlowConfig.toStdString()));
    SetSceneCallbacks();
    Scenes::Loaded().Add(this, &LobbyController::openScreenChanged);
    Scenes::Unloaded().Add(this, &LobbyController::openScreenChanged);
}

void LobbyController::Start()
{
    if (connectingRoomPanel)
        connectingRoomPanel.SetActive(false);
    WireButtons();

    GameServices::GetService<AnalyticsService>()->logLoadToHub();
    ReportScreen(ScreenAnalyticConstants::LobbyScreen);
    LobbyAnalytics::LogLobbyAccess();
    InitOnboarding();
}

void LobbyController::SetSceneCallbacks()
{
    sceneFlowController->SetCallbackEventForScene(
        SceneNameConstants::PawnShopUI, [this] { OnOpenPawnShopUI(); }, [this] { OnClosePawnShopUI(); });
    sceneFlowController->SetCallbackEventForScene(
        SceneNameConstants::CharScreenUI, [this] { OnOpenCharacterUI(); }, Dispatch<OnLobbyCharacterUILoseFocus>);
    sceneFlowController->SetCallbackEventForScene(
        SceneNameConstants::CatalogUI, [this] { OnOpenCatalogUI(); }, Dispatch<OnLobbyCatalogUILoseFocus>);
}

void LobbyController::WireButtons()
{
    if (editPlayerName)
        editPlayerName->OnClick.Add(this, &LobbyController::OpenEditPlayerNameUI);
    auctionButton->OnClick.Add(this, &LobbyController::ShowLobbyMainScreen);
    playButton->OnClick.Add(this, [] { PlaySound(ButtonSound); });

    // Each of these buttons gets two handlers, one that opens its screen and one that announces
    // that the hub is left. The name editor is wired without the second, so opening it does not
    // emit closeLobby.
    const auto leavesHub = [this](Button* button, void (LobbyController::*open)()) {
        button->OnClick.Add(this, open);
        button->OnClick.Add(this, &LobbyController::DispatchCloseLobby);
    };
    leavesHub(playButton, &LobbyController::OpenProgressionScene);
    leavesHub(pawnShopButton, &LobbyController::OpenPawnShopUI);
    leavesHub(chooseCharacterButton, &LobbyController::OpenCharacterUI);
    leavesHub(catalogButton, &LobbyController::OpenCatalogUI);
    leavesHub(shopButton, &LobbyController::OpenShopUI);
}

void LobbyController::InitOnboarding()
{
    onboardingController->RunLobbyOnboarding();
}

void LobbyController::InitAuction(std::string cityId, bool offline)
{
    // A further tap during a join must not start a second one, which could take another seat.
    // JoinAuction clears the flag when its attempts have run out.
    if (std::exchange(isConnecting, true))
        return;

    loadingGamePanel.SetActive(true);
    // The offline game needs no room, so the city is ignored here.
    if (offline)
        Scenes::Load(SceneNameConstants::GameMainOffline);
    else
        JoinAuction(std::move(cityId));
}

// On success the flag and the loading panel stay as they are, since the auction's scene has
// replaced the lobby. Only when every attempt has failed are both reset, so that the player can
// try again.
Task<> LobbyController::JoinAuction(std::string cityId)
{
    AuctionController::PrepareScenes();
    for (int attempt = 0; attempt < JoinAttempts; ++attempt) {
        if (co_await TryToJoin(cityId))
            co_return;
        // The pause also follows the last failure: three failed attempts add 3 × 500 ms = 1.5 s to
        // their own duration before the panel goes.
        co_await Milliseconds(JoinPauseMilliseconds);
    }

    isConnecting = false;
    loadingGamePanel.SetActive(false);
}

// Going back to the hub unloads screens but does not start the lobby anew, so the reports and the
// onboarding run that Start made are repeated here.
void LobbyController::ShowLobbyMainScreen()
{
    isLobbyOpen = true;
    Q_EMIT openLobby();
    sceneFlowController->UnloadScenes();
    ReportScreen(ScreenAnalyticConstants::LobbyScreen);
    LobbyAnalytics::LogLobbyAccess();
    InitOnboarding();
}

void LobbyController::DispatchCloseLobby()
{
    // Emits only on the change from open to closed: going from the hub to the catalog and on to
    // the characters gives one closeLobby, and the next comes after ShowLobbyMainScreen has set
    // the flag again.
    if (std::exchange(isLobbyOpen, false))
        Q_EMIT closeLobby();
}

void LobbyController::OpenProgressionScene()
{
    Q_EMIT openCitySelect();
    sceneFlowController->LoadSceneAsync(SceneNameConstants::ProgressionUI);
    ReportScreen(ScreenAnalyticConstants::ProgressionScreen);
}

void LobbyController::OpenPawnShopUI()
{
    OpenPawnShopWith(SceneNameConstants::PawnShopController);
}

void LobbyController::OpenPawnShopOnboarding()
{
    // With its handlers gone, the button does nothing while the offline controller's scene loads,
    // so a second tap cannot load it twice. Afterwards it opens the regular shop.
    pawnShopButton->OnClick.Clear();
    OpenPawnShopWith(SceneNameConstants::PawnShopControllerOffline).Then(Guard([this] {
        pawnShopButton->OnClick.Add(this, &LobbyController::OpenPawnShopUI);
    }));
}

Task<> LobbyController::OpenPawnShopWith(std::string controllerScene)
{
    // The controller's scene is awaited so that it is there before the screen starts to load. The
    // screen's own load is not awaited, so callers continue while it may still be under way.
    co_await sceneFlowController->LoadSceneAsync(controllerScene);
    sceneFlowController->LoadSceneAsync(SceneNameConstants::PawnShopUI);
}

void LobbyController::RunPawnShopOnboarding()
{
    // Replaces the regular handlers, so that the next tap opens the shop with its offline
    // controller instead of the usual one.
    pawnShopButton->OnClick.Clear();
    pawnShopButton->OnClick.Add(this, &LobbyController::OpenPawnShopOnboarding);
}

void LobbyController::ReconnectToPawnShop()
{
    // During the tutorial the shop would cover the only button that the guide lets through.
    if (OnboardingDAO().HasFinishedOnboarding())
        pawnShopButton->Click();
}

void LobbyController::OpenCharacterUI()
{
    sceneFlowController->LoadSceneAsync(SceneNameConstants::CharScreenUI);
}

void LobbyController::OpenCatalogUI()
{
    sceneFlowController->LoadSceneAsync(SceneNameConstants::CatalogUI);
}

void LobbyController::OpenEditPlayerNameUI()
{
    sceneFlowController->LoadSceneAsync(SceneNameConstants::EditPlayerNameUI);
}

void LobbyController::OpenShopUI()
{
    ReportScreen(ScreenAnalyticConstants::ShopScreen);
    LobbyAnalytics::LogStoreAccess();
}

void LobbyController::OpenSettings()
{
    // Settings bypass the scene flow controller, so this check is what keeps a second tap from
    // adding the scene twice.
    if (!Scenes::IsLoadedOrLoading(SettingsUI::SceneName))
        Scenes::Add(SettingsUI::SceneName);
}

Task<> LobbyController::OpenGachaOpenScene()
{
    co_await sceneFlowController->LoadSceneAsync(SceneNameConstants::GachaOpen);
    ReportScreen(ScreenAnalyticConstants::GachaOpenScreen);
}

void LobbyController::CloseGachaOpenScene()
{
    sceneFlowController->UnloadSceneAsync(SceneNameConstants::GachaOpen);
}

Task<> LobbyController::ShowOnboardingPopup()
{
    co_await sceneFlowController->LoadSceneAsync(SceneNameConstants::Onboarding);
    ReportScreen(ScreenAnalyticConstants::OnboardingScreen);
    // Onboarding is recorded as finished only after its scene has gone. The returned task ends
    // after that too, which is why the name editor in ShowFirstSessionOnboardingFlow does not open
    // on top of it.
    co_await Until([this] { return !sceneFlowController->IsSceneLoaded(SceneNameConstants::Onboarding); });
    OnboardingDAO().FinishOnboarding();
}

void LobbyController::ShowFirstSessionOnboardingFlow()
{
    ShowOnboardingPopup().Then(Guard([this] { OpenEditPlayerNameUI(); }));
}

// Runs as the scene's callback and not from the button, so the regular and the onboarding route
// into the shop are reported alike.
void LobbyController::OnOpenPawnShopUI()
{
    Dispatch<OnLobbyPawnShopGainFocus>();
    ReportScreen(ScreenAnalyticConstants::PawnShopScreen);
    LobbyAnalytics::LogPawnShopAccess();
}

void LobbyController::OnClosePawnShopUI()
{
    Dispatch<OnLobbyPawnShopLoseFocus>();
    // Leaving the screen also takes down whatever else the configuration puts in the shop's group.
    sceneFlowController->UnloadScenesByGroup(PawnShopGroup);
}

void LobbyController::OnOpenCharacterUI()
{
    Dispatch<OnLobbyCharacterUIGainFocus>();
    ReportScreen(ScreenAnalyticConstants::CharacterScreen);
    LobbyAnalytics::LogCharacterAccess();
}

void LobbyController::OnOpenCatalogUI()
{
    Dispatch<OnLobbyCatalogUIGainFocus>();
    ReportScreen(ScreenAnalyticConstants::CatalogScreen);
    LobbyAnalytics::LogCatalogAccess();
}

QString LobbyController::OpenScreen()
{
    // Before Awake has built the controller there is no configuration to ask, and the answer is an
    // empty string.
    if (!sceneFlowController)
        return {};

    const std::vector<std::string> loadedNames = Scenes::LoadedNames();
    // The list is searched from its end, so if two loaded scenes belong to the screens group, the
    // later one in the list is returned. Scenes without a configuration are passed over.
    for (const std::string& name : std::vector(loadedNames.rbegin(), loadedNames.rend())) {
        const SceneConfig* config = sceneFlowController->GetSceneConfig(name);
        if (config && config->GroupId == ScreensGroup)
            return QString::fromStdString(name);
    }
    return {};
}

} // namespace Zarvex

/*
 * Builds the game's services and then opens the router. Start makes sure that an AppController
 * exists, calls InitGameServices, adds the testers' tool where the build allows it and opens the
 * router last. Services are created in order of need, and the pointer that Register returns is
 * passed straight into later constructors. The Init helpers keep a service together with its
 * wiring, such as subscriptions, notification providers or a first connection.
 */
#include "game/shell/startup/GameInitialization.h"

#include "ads/mediation/AdsFactory.h"
#include "ads/networks/AdNetworks.h"
#include "engine/device/Settings.h"
#include "framework/app/BuildConfig.h"
#include "framework/console/VNDebugUI.h"
#include "game/auction/room/AuctionConnectionService.h"
#include "game/core/ads/AdLoader.h"
#include "game/core/ads/AdsService.h"
#include "game/core/analytics/AnalyticsService.h"
#include "game/core/audio/BgmManager.h"
#include "game/core/backend/Endpoints.h"
#include "game/core/backend/GameApiClient.h"
#include "game/core/config/ConfigDownloader.h"
#include "game/core/config/ItemRepository.h"
#include "game/core/flow/RouterService.h"
#include "game/core/player/CharacterModel.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/player/InventoryModel.h"
#include "game/core/player/PlayerProfile.h"
#include "game/core/player/ProgressionModel.h"
#include "game/core/rooms/ConnectionHandler.h"
#include "game/core/rooms/MatchMakingClient.h"
#include "game/core/social/FacebookClient.h"
#include "game/core/social/PhotoDownloader.h"
#include "game/economy/catalog/CatalogModel.h"
#include "game/economy/catalog/CategoryConfigRepository.h"
#include "game/economy/chests/GachaController.h"
#include "game/economy/pawnshop/PawnShopAnalytics.h"
#include "game/economy/pawnshop/PawnShopDAO.h"
#include "game/economy/pawnshop/PawnShopModel.h"
#include "game/economy/prices/ItemPriceCalculator.h"
#include "game/shell/news/SurveyService.h"
#include "game/shell/notifications/LocalNotificationController.h"
#include "game/shell/notifications/PawnShopNotification.h"
#include "game/shell/notifications/ProgressionNotification.h"
#include "game/shell/notifications/RetentionDaysNotification.h"
#include "game/shell/qa/QAPanelsTool.h"
#include "game/shell/settings/AudioSettingsService.h"
#include "game/shell/startup/AppController.h"
#include "modules/VNApp.h"
#include "modules/identity/IAuthProvider.h"
#include "modules/localization/Localization.h"

namespace Zarvex {
namespace {

/// Creates a Service and registers it as Key.
template <class Key, class Service = Key, class... Args>
std::shared_ptr<Service> Register(Args&&... args)
{
    // The result has the concrete type, while the lookup goes by Key. Register<IDatabase,
    // SQLDatabase> makes the object findable as IDatabase and returns a pointer to SQLDatabase.
    auto service = std::make_shared<Service>(std::forward<Args>(args)...);
    GameServices::RegisterService<Key>(service);
    return service;
}

/// Registers a service only once it is set up, so that one whose set-up fails is not found by anybody.
template <class Key, class Service = Key, class SetUp>
std::shared_ptr<Service> RegisterReady(SetUp setUp)
{
    auto service = std::make_shared<Service>();
    // std::invoke accepts a member function, such as AudioSettingsService::Init, as well as a
    // lambda, such as the one for the connection handler. An exception thrown here leaves before
    // the registration below.
    std::invoke(setUp, *service);
    GameServices::RegisterService<Key>(service);
    return service;
}

// Needs both models to exist already: the progression goes into the constructor, and the currency
// model is subscribed to.
void InitAnalyticsService(CurrencyModel& currencyModel, const std::shared_ptr<ProgressionModel>& progression)
{
    const auto analytics = Register<AnalyticsService>(progression);
    currencyModel.OnUpdateCache.Add(analytics.get(), &AnalyticsService::UpdateCurrencyUserProperties);
    analytics->UpdateNumberOfDaysPlayedProperty();
}

// Only a plain pointer to the router is kept here. The router lives on through its registration,
// and the log-off handler does not own it.
void InitRouter(const std::shared_ptr<SignalDispatcher>& dispatcher)
{
    // A lapsed social session signs its user out at any moment, and the screens must not go on showing that user.
    RouterService* router = Register<RouterService>(dispatcher).get();
    VNApp::Auth()->LoggedOffFromGameAuth.Add(router, [router] { router->OpenRouter(RoutingSource::Initialization); });
}

void InitCharacterRepository()
{
    // The inner call is an argument and so runs first: the repository is registered before the
    // model that receives it is built.
    Register<CharacterModel>(Register<ICharacterRepository, CharacterRepository>());
}

void InitLocalNotification()
{
    // Each provider is registered as a service of its own and also handed to the controller, so it
    // can be looked up by type as well.
    const auto controller = Register<LocalNotificationController>(VNNotificationSystem::Instance());
    controller->RegisterNotificationProvider(Register<RetentionDaysNotification>());
    controller->RegisterNotificationProvider(Register<PawnShopNotification>());
    controller->RegisterNotificationProvider(Register<ProgressionNotification>());
}

void InitNetworkHandler()
{
    // The handler is told where to connect before it is registered, so whoever finds it finds one
    // that has its endpoint.
    RegisterReady<ConnectionHandler>(
        [](ConnectionHandler& handler) { handler.ConnectToServer(Endpoints::GetLobbyEndpoint()); });
}

void InitAdsService()
{
    const BuildConfig& build = BuildConfig::Get();
    // Registered directly, because the object comes from a factory and not from a constructor that
    // Register could call.
    GameServices::RegisterService<IAds>(
        AdsFactory::Create(VNApp::Session(), GameCriteria(), *VNApp::PrivacyPolicy(), VNApp::KestrelEventProxy(), build,
                           CreateNetworkInitializers(build), AdLoader::VideoAdLocations()));
    Register<IAdsService, AdsService>();
}

} // namespace

// The order of these lines matters wherever a variable is handed on: moving a service above one
// that it takes will not compile. Services that are built without arguments show no such link, so
// a look into their code is needed before moving them.
void GameInitialization::InitGameServices()
{
    // The database is given the table of the pawn shop's timers on creation, and the pawn shop's
    // DAO further down receives this same database.
    const auto database =
        Register<IDatabase, SQLDatabase>("ClientPersistence", std::vector{Table::Of<PawnShopTimersDAO>()});
    RegisterReady<IAudioSettingsService, AudioSettingsService>(&AudioSettingsService::Init);
    Register<PlayerProfile>();
    // The Facebook client, the pawn shop model and the router all receive this one dispatcher, so
    // a signal sent through it by one can be heard by the others.
    const auto dispatcher = Register<SignalDispatcher>();
    Register<FacebookClient>(dispatcher);
    // One client object serves the inventory, the configuration downloader and the pawn shop.
    const auto apiClient = Register<GameApiClient>(Settings::Get<std::string>("serviceAccountKey", ""));
    Register<MatchMakingClient>();
    const auto items = Register<IItemRepository, ItemRepository>();
    Register<IInventoryModel, InventoryModel>(apiClient);
    const auto currencyModel = Register<CurrencyModel>();
    const auto configs = Register<IConfigDownloader, ConfigDownloader>(apiClient);
    const auto calculator = Register<IItemPriceCalculator, ItemPriceCalculator>(items, configs);
    // Draws on five earlier objects: the calculator, the dispatcher, the currency model, the
    // database and the API client. The analytics, DAO and client made here are not registered, so
    // they cannot be looked up as services.
    Register<IPawnShopModel, PawnShopModel>(
        std::make_shared<PawnShopAnalytics>(calculator), dispatcher, currencyModel,
        std::make_shared<PawnShopDAO>(database, std::make_shared<PawnShopClient>(apiClient)));
    Register<AuctionConnectionService>();
    Register<PhotoDownloader>();
    // Has to stand between the configurations, which it takes, and the analytics, which take it.
    const auto progression = Register<ProgressionModel>(currencyModel, configs);
    InitAnalyticsService(*currencyModel, progression);
    Register<SurveyService>();
    InitRouter(dispatcher);
    Register<ICategoryConfigRepository, CategoryConfigRepository>();
    Register<CatalogModel>();
    Register<IGachaController, GachaController>(currencyModel);
    InitCharacterRepository();
    Register<BgmManager>();
    InitLocalNotification();
    InitNetworkHandler();
    InitAdsService();

    Localization::Init("Localization/General");
}

void GameInitialization::Start()
{
    // It outlives a relaunch, which comes through here again.
    if (!Find<AppController>())
        SceneObject::Create("AppController").Add<AppController>();

    InitGameServices();
    // The testers' panel is reached from the debug console, which exists only where the settings allow it.
    if (BuildConfig::Get().debugTools)
        VNDebugUI::AddTool("QA", QAPanelsTool::Open);
    // Stays last, since the router is itself looked up among the services registered above and the
    // screens it leads to may ask for the others.
    GameServices::GetService<RouterService>()->OpenRouter(RoutingSource::Initialization);
}

} // namespace Zarvex

/*
 * Starts the whole game in the harness and checks what the start leaves behind: a splash bar that
 * has moved, stored data that returns with a restored save, and a full set of services. Each test
 * steps the game to a known point and then reads its state.
 */
#include "engine/testing/gtest/EngineTest.h"
#include "engine/widgets/Slider.h"
#include "framework/saves/VNLocalSave.h"
#include "framework/storage/SQLDatabase.h"
#include "framework/storage/VNPlayerPrefs.h"
#include "game/auction/room/AuctionConnectionService.h"
#include "game/core/Zarvex.h"
#include "game/core/ads/AdsService.h"
#include "game/core/analytics/AnalyticsService.h"
#include "game/core/audio/BgmManager.h"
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
#include "game/economy/pawnshop/PawnShopModel.h"
#include "game/economy/prices/ItemPriceCalculator.h"
#include "game/shell/news/SurveyService.h"
#include "game/shell/notifications/LocalNotificationController.h"
#include "game/shell/notifications/PawnShopNotification.h"
#include "game/shell/notifications/ProgressionNotification.h"
#include "game/shell/notifications/RetentionDaysNotification.h"
#include "game/shell/settings/AudioSettingsService.h"
#include "modules/VNApp.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

using Bootstrap = HarnessTest<GameHarness>;

/// The services of these types that nothing is registered under.
template <class... Services>
std::vector<std::string> Unregistered()
{
    // The fold makes one lookup for each type, in the order given, and adds the type's name when
    // the result is null. A failing test therefore lists what is missing, in the spelling that the
    // compiler gives to typeid names.
    std::vector<std::string> missing;
    ((GameServices::GetService<Services>() ? void() : void(missing.emplace_back(typeid(Services).name()))), ...);
    return missing;
}

TEST_F(Bootstrap, TheSplashFollowsTheStartUp)
{
    StepUntil(VNApp::IsInitialized);
    // The bar may still be gliding when the start-up ends, so the check does not ask for a full
    // bar.
    EXPECT_GT(FindVisible("progressBar").Get<Slider>()->Value(), 0.1f);
    // The default of -1 differs from a stored 0, so a version that was never written fails the
    // check.
    EXPECT_EQ(VNPlayerPrefs::Get("GameFixVersion", -1), 0);
}

TEST_F(Bootstrap, RestoringASaveStartsTheGameAgainWithItsData)
{
    StepUntil(VNApp::IsInitialized);
    VNPlayerPrefs::Set("lots", 3);
    const SaveFileInfo save = VNApp::LocalSave()->Save();
    // This line is written by GameSaveInformation::GetGameInformation, so a change of format there
    // has to be followed here.
    EXPECT_THAT(save.GameInformation, testing::HasSubstr("[ lots, 3 ]\n"));

    // The value moves on to 4 after the save was made, so a 3 at the end shows that the save was
    // restored.
    VNPlayerPrefs::Set("lots", 4);
    StepFor(0.5);
    VNApp::LocalSave()->Load(save);
    // Loading must have reset the library by the time it returns. Otherwise the wait below would
    // be met at once by the first start.
    EXPECT_FALSE(VNApp::IsInitialized());
    StepUntil(VNApp::IsInitialized);
    StepFor(0.5);
    // The default of 0 is neither 3 nor 4, so a lost preference can be told from one that was not
    // restored.
    EXPECT_EQ(VNPlayerPrefs::Get("lots", 0), 3);
}

TEST_F(Bootstrap, EveryOneOfTheThirtyTwoServicesIsRegistered)
{
    StepToStartFlow();
    // The list is kept by hand: a service added to InitGameServices goes unchecked until its type
    // is added here. It names the types used as keys, such as IDatabase and not SQLDatabase.
    EXPECT_THAT((Unregistered<IDatabase, IAudioSettingsService, PlayerProfile, SignalDispatcher, FacebookClient,
                              GameApiClient, MatchMakingClient, IItemRepository, IInventoryModel, CurrencyModel,
                              IConfigDownloader, IItemPriceCalculator, IPawnShopModel, AuctionConnectionService,
                              PhotoDownloader, ProgressionModel, AnalyticsService, SurveyService, RouterService,
                              ICategoryConfigRepository, CatalogModel, IGachaController, ICharacterRepository,
                              CharacterModel, BgmManager, LocalNotificationController, RetentionDaysNotification,
                              PawnShopNotification, ProgressionNotification, ConnectionHandler, IAds, IAdsService>()),
                testing::IsEmpty());
}

} // namespace
} // namespace Zarvex

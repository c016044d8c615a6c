#include "framework/storage/LibraryDatabase.h"
#include "modules/notifications/VNNotificationSystem.h"
#include "modules/remoteconfig/IRemoteConfig.h"
#include "modules/tests/ModulesTest.h"

namespace Kestrel {
namespace {

using StartUp = ModulesTest;

TEST_F(StartUp, SixteenModulesTakeTheirTurnsAndEachIsHandedOut)
{
    Launch();
    std::vector<float> progress;
    VNApp::InitializationProgressEvent().Add([&](float value) { progress.push_back(value); });
    StepUntilReady();

    std::vector<float> expected{0.1f, 0.15f, 0.2f};
    for (int ready = 0; ready <= 16; ++ready)
        expected.push_back(0.2f + 0.04375f * float(ready));
    expected.push_back(1);
    EXPECT_THAT(progress, testing::Pointwise(testing::FloatNear(1e-6f), expected));

    const VNModules& app = VNApp::Modules();
    const std::vector<std::shared_ptr<void>> modules{
        app.Audio,        app.Auth,        app.Clocks,    app.CloudSave, app.CloudStorage,  app.Credits,
        app.DevTools,     app.DLC,         app.LocalSave, app.Login,     app.PrivacyPolicy, app.Rating,
        app.RemoteConfig, app.SaveArchive, app.Session,   app.Shop,      app.Social};
    EXPECT_THAT(modules, testing::Each(testing::NotNull()));
}

TEST_F(StartUp, ASilentServerHoldsAFirstStartForTenSecondsAndTheStartIsStillReported)
{
    GetServer().GetSwitches().remoteValues = {{"lives", "5"}};
    GetServer().Inject({.kind = Fault::Kind::Silence, .count = Fault::Always});
    options.dataFolder /= "fresh";
    Launch();
    StepFor(9.5);
    EXPECT_FALSE(VNApp::IsInitialized());
    StepFor(1);
    ASSERT_TRUE(VNApp::IsInitialized());

    EXPECT_EQ(VNApp::RemoteConfig()->GetValue("lives"), R"("3")");
    EXPECT_EQ(RecordedAnalytics::Events("vn_install").size(), 1);
    EXPECT_EQ(RecordedAnalytics::Events("vn_session_start").size(), 1);
}

TEST_F(StartUp, NoDamagedRecordOfAModuleKeepsThePlayerOut)
{
    for (const char* key : {"_VN_PrivacyPolicyConsentState", "_VNRealWorldClocks", "_VNCreditManager",
                            "_VNProductCount", "_VNNotifications"})
        LibraryDatabase::Instance().InsertData(VNObjectToDisk{key, "[1]"});
    Start();

    EXPECT_TRUE(VNApp::IsInitialized());
    ExpectLogged("The stored clocks cannot be read");

    EXPECT_NE(VNNotificationSystem::Instance()->Send({1, "Sold", "", 60, "pawn"}), nullptr);
    EXPECT_EQ(CountLogged("No saved notification were found"), 1);
}

} // namespace
} // namespace Kestrel

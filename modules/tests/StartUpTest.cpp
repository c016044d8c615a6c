/*
 * Checks how the library starts: the order and progress of its modules, a server that never
 * answers, and stored records that cannot be read. Tests that watch the start itself call Launch
 * and step on their own; the others use Start, which returns when the first scene is up. The
 * results are read from what VNApp hands out, the recorded analytics, the log and the database.
 */
#include "framework/app/VNAppLifecycleManager.h"
#include "framework/clocks/VNRealWorldClocks.h"
#include "framework/saves/ISaveArchive.h"
#include "framework/saves/VNLocalSave.h"
#include "framework/storage/LibraryDatabase.h"
#include "modules/appevents/IRatingProvider.h"
#include "modules/audio/AudioAnalyticsHandler.h"
#include "modules/audio/IAudioManager.h"
#include "modules/cloudsave/ICloudSaveServices.h"
#include "modules/cloudstorage/ICloudStorage.h"
#include "modules/credits/ICredits.h"
#include "modules/dlc/IDLCManager.h"
#include "modules/login/IVNLogin.h"
#include "modules/notifications/VNNotificationSystem.h"
#include "modules/privacy/IPrivacyPolicy.h"
#include "modules/push/VNPushNotifications.h"
#include "modules/remoteconfig/IRemoteConfig.h"
#include "modules/shop/IShop.h"
#include "modules/social/ISocialNetwork.h"
#include "modules/tests/ModulesTest.h"

#include <SQLiteCpp/Database.h>

namespace VNCore {
namespace {

using StartUp = ModulesTest;

/// The object behind a pointer, whichever of its bases it is seen through.
template <class Module>
const void* Identity(const std::shared_ptr<Module>& module)
{
    // A dynamic_cast to void gives the address of the whole object. Plain pointers to two bases of
    // one object may differ, and comparing those would miss a match.
    return dynamic_cast<const void*>(module.get());
}

// Finds the name by comparing the module's address with those of the objects that the app hands
// out. The two modules recognised by class are not in that list. An unexpected module shows up as
// "unknown" in the failed order instead of stopping the test.
std::string NameOf(const std::shared_ptr<IVNAppComponent>& module)
{
    const VNModules& app = VNApp::Modules();
    const std::vector<std::pair<const void*, std::string>> handedOut{{Identity(app.DLC), "DLC"},
                                                                     {Identity(app.PrivacyPolicy), "PrivacyPolicy"},
                                                                     {Identity(app.RemoteConfig), "RemoteConfig"},
                                                                     {Identity(app.Session), "Session"},
                                                                     {Identity(app.Auth), "Auth"},
                                                                     {Identity(VNApp::SaveArchive()), "SaveArchive"},
                                                                     {Identity(VNApp::LocalSave()), "LocalSave"},
                                                                     {Identity(app.Audio), "Audio"},
                                                                     {Identity(VNApp::Clocks()), "Clocks"},
                                                                     {Identity(app.Social), "Social"},
                                                                     {Identity(app.Login), "Login"},
                                                                     {Identity(app.Credits), "Credits"},
                                                                     {Identity(app.Shop), "Shop"},
                                                                     {Identity(app.Rating), "Rating"},
                                                                     {Identity(app.CloudStorage), "CloudStorage"},
                                                                     {Identity(app.CloudSave), "CloudSave"}};
    for (const auto& [object, name] : handedOut)
        if (object == Identity(module))
            return name;
    if (std::dynamic_pointer_cast<AudioAnalyticsHandler>(module))
        return "AudioAnalytics";
    if (std::dynamic_pointer_cast<VNPushNotifications>(module))
        return "PushNotifications";
    return "unknown";
}

TEST_F(StartUp, SixteenModulesTakeTheirTurnsInOrderAndEachIsHandedOut)
{
    // Start would return only after the last progress report. Launch merely begins, so the
    // listener added next still gets the first value, 0.1.
    Launch();
    std::vector<float> progress;
    VNApp::InitializationProgressEvent().Add([&](float value) { progress.push_back(value); });
    StepUntilReady();

    std::vector<float> expected{0.1f, 0.15f, 0.2f};
    // These are seventeen values, from 0.2 with no module ready to 0.9 with all sixteen, because
    // 0.7 shared by 16 is 0.04375. The 0.2 therefore comes twice in a row, and the final 1 is a
    // report of its own.
    for (int ready = 0; ready <= 16; ++ready)
        expected.push_back(0.2f + 0.04375f * float(ready));
    expected.push_back(1);
    // Pointwise also demands equal lengths, so a missing or an extra report fails as well. The
    // tolerance takes up the rounding of the float sums.
    EXPECT_THAT(progress, testing::Pointwise(testing::FloatNear(1e-6f), expected));

    const VNModules& app = VNApp::Modules();
    // Pointers to void let modules of unrelated types share one list. DevTools is handed out too,
    // but has no turn in the order below.
    const std::vector<std::shared_ptr<void>> modules{
        app.Audio,         app.Auth,     VNApp::Clocks(),  app.CloudSave,        app.CloudStorage,
        app.Credits,       app.DevTools, app.DLC,          VNApp::LocalSave(),   app.Login,
        app.PrivacyPolicy, app.Rating,   app.RemoteConfig, VNApp::SaveArchive(), app.Session,
        app.Shop,          app.Social};
    EXPECT_THAT(modules, testing::Each(testing::NotNull()));

    // Every later lifecycle call follows this order; the two cloud clients take no part.
    std::vector<std::string> order;
    for (const auto& module : VNApp::CoroutineManager()->RegisteredModules())
        order.push_back(NameOf(module));
    EXPECT_THAT(order, testing::ElementsAre("DLC", "PrivacyPolicy", "RemoteConfig", "Session", "AudioAnalytics", "Auth",
                                            "SaveArchive", "LocalSave", "Audio", "Clocks", "Social", "Login", "Credits",
                                            "Shop", "PushNotifications", "Rating"));
}

TEST_F(StartUp, ASilentServerHoldsAFirstStartForTenSecondsAndTheStartIsStillReported)
{
    // The server would answer 5, so the 3 read at the end shows that the start went on without its
    // reply.
    GetServer().GetSwitches().remoteValues = {{"lives", "5"}};
    GetServer().Inject({.kind = Fault::Kind::Silence, .count = Fault::Always});
    // An empty folder makes this a first start, with no values stored by an earlier one, and so an
    // install is reported.
    options.dataFolder /= "fresh";
    Launch();
    // The two steps enclose the limit: after 9.5 seconds the start still waits, and after 10.5 it
    // must be done.
    StepFor(9.5);
    EXPECT_FALSE(VNApp::IsInitialized());
    StepFor(1);
    ASSERT_TRUE(VNApp::IsInitialized());

    EXPECT_EQ(VNApp::RemoteConfig()->GetValue("lives"), R"("3")");
    // The wait that ran out must neither lose the two events nor report them twice.
    EXPECT_EQ(RecordedAnalytics::Events("vn_install").size(), 1);
    EXPECT_EQ(RecordedAnalytics::Events("vn_session_start").size(), 1);
}

TEST_F(StartUp, NoDamagedRecordOfAModuleKeepsThePlayerOut)
{
    const char* keys[]{"_VN_PrivacyPolicyConsentState", "_VNRealWorldClocks", "_VNCreditManager", "_VNProductCount",
                       "_VNNotifications"};
    // Written while the game is stopped, or it would store its own over them as it stops.
    Stop();
    for (const char* key : keys) {
        // The text [1] is valid JSON, so the test is about a record of the wrong shape, not about
        // broken syntax. The connection is a temporary that closes after each statement, before
        // the library opens the file again. It does not create a database, so the file must exist
        // from the start before.
        SQLite::Database(options.dataFolder / "VNDatabase.db", SQLite::OPEN_READWRITE)
            .exec(fmt::format("INSERT OR REPLACE INTO VNObjectToDisk VALUES ('{}', '[1]')", key));
    }
    // The second start meets the same records again, because the first has not replaced them.
    for (int start = 0; start < 2; ++start) {
        Start();
        EXPECT_TRUE(VNApp::IsInitialized());
        // An unreadable list of notifications counts as an empty one.
        EXPECT_EQ(VNNotificationSystem::Instance()->GetNotification(1), nullptr);
    }

    // Nothing rewrites these until it has something to store, and they are reported once, by their keys.
    for (const char* key : keys) {
        EXPECT_EQ(CountLogged(fmt::format("The stored object {} cannot be read", key)), 1) << key;
        EXPECT_EQ(LibraryDatabase::Instance().LoadById<VNObjectToDisk>(key)->data, "[1]") << key;
    }
    // Sending gives the module something to store, which replaces the damaged record. That the
    // notification is found after another start shows that the new record can be read.
    EXPECT_NE(VNNotificationSystem::Instance()->Send({1, "Sold", "", 60, "pawn"}), nullptr);
    Start();
    EXPECT_EQ(VNNotificationSystem::Instance()->GetNotification(1)->title, "Sold");
}

} // namespace
} // namespace VNCore

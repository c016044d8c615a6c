/*
 * Runs whole app sessions through the AppTest fixture: start-up, a module that stalls, a failed
 * dependency check, pausing and quitting, relaunching and later sessions. Module callbacks append
 * words to game->calls, so one string comparison checks both which modules were reached and in
 * which order. Tests that change options.settings call Start afterwards, so that the new run reads
 * them. Simulated time is stepped or skipped rather than waited for.
 */
#include "framework/app/BuildConfig.h"
#include "framework/app/tests/AppTest.h"
#include "framework/storage/VNPlayerPrefs.h"
#include "framework/threading/MainThread.h"
#include "framework/utilities/VNException.h"

namespace VNCore {
namespace {

using namespace testing;
using App = Testing::AppTest;

TEST_F(App, StartUpReportsItsProgressAndEndsInTheFirstScene)
{
    std::vector<float> progress;
    VNAppCore::InitializationProgressEvent().Add([&](float value) { progress.push_back(value); });
    StartUp();
    // A repeat after start-up has finished is only logged; the next test shows that a repeat
    // during start-up throws.
    VNAppCore::Initialize(arguments);

    // Between 0.2 and 0.9 the values rise in four steps of 0.175, so 75% of module progress
    // appears as 0.2 + 0.75 * 0.7 = 0.725.
    const std::vector<float> expected{0, 0.05f, 0.1f, 0.15f, 0.2f, 0.2f, 0.375f, 0.55f, 0.725f, 0.9f, 1, 0};
    // Pointwise also compares the lengths, so a missing or additional report fails the test.
    EXPECT_THAT(progress, Pointwise(FloatEq(), expected));
    EXPECT_TRUE(KestrelMainThreadDispatcher::Exists());
    ExpectLogged("Module initialization progress: 75%");
    ExpectLogged("Already initialized");
    // A development build, as the tests are; the players' build chooses the quiet level.
    ExpectLogged("[Dependency check] log level Verbose");
}

TEST_F(App, AModuleThatIsNotReadyHoldsTheLine)
{
    // Modules start one after another, so "initB" must not appear while the first one is waiting.
    game->a->isReady = false;
    VNAppCore::Initialize(arguments);
    StepFor(5);
    EXPECT_EQ(game->calls, "initA ");
    EXPECT_THROW(VNAppCore::Initialize(arguments), std::logic_error);

    game->a->isReady = true;
    StepUntilScene("FirstScene");
    EXPECT_EQ(game->calls, "initA initB ");
}

TEST_F(App, AFailedDependencyCheckStopsTheStartUp)
{
    options.settings["device"]["dependencyStatus"] = "UnavailableMissing";
    Start();
    VNAppCore::Initialize(arguments);
    StepFor(30);
    EXPECT_EQ(game->calls, "");
    EXPECT_EQ(CountLogged("Dependency Status: UnavailableMissing"), 1);
    EXPECT_EQ(CountLogged("[Dependency check] log level"), 0);
}

TEST_F(App, LeavingReachesModulesInReverseAndReturningInOrder)
{
    StartUp();
    // Drops the start-up calls, so that the expected string below holds only what leaving and
    // returning add.
    game->calls.clear();
    VNAppCore::KestrelEventProxy()->PauseEvent.Add(
        [&](bool paused) { game->calls += paused ? "paused " : "resumed "; });
    VNAppCore::KestrelEventProxy()->ShutdownEvent.Add([&] { game->calls += "quit "; });

    Application& app = Application::Current();
    app.SetPaused(true);
    app.SetPaused(false);
    app.SetFocused(false);
    app.SetFocused(true);
    VNAppCore::ForcePersist();
    app.Quit();
    // Pausing, losing focus and shutting down go from the last module to the first, the opposite
    // directions and persisting from first to last. The proxy's pause event follows the modules,
    // but its shutdown event precedes them.
    EXPECT_EQ(game->calls, "pauseB pauseA paused resumeA resumeB resumed blurB blurA focusA focusB "
                           "persistA persistB quit shutdownB shutdownA ");
}

TEST_F(App, ARelaunchInitialisesTheSameModulesAndRepeatsNothingElse)
{
    StartUp();
    VNAppCore::Reset();
    StepUntilScene("EmptyBootstrap");
    StartUp();
    Promise<>::Rejected(std::runtime_error("nobody listens"));
    Promise<>::Rejected(
        VNException("outer", VNStatusCode::ERROR_OPERATION, std::make_exception_ptr(std::out_of_range("inner"))));

    EXPECT_EQ(game->calls, "initA initB shutdownB shutdownA initA initB ");
    EXPECT_EQ(game->installs, 1);
    EXPECT_EQ(CountLogged("progress: 50%"), 2);
    // A count of one after two starts shows that the relaunch did not register a second handler
    // for unhandled rejections.
    EXPECT_EQ(CountLogged("[VNApp] Unhandled promise exception:\nstd::runtime_error: nobody listens"), 1);
    EXPECT_EQ(CountLogged("[VNApp] Unhandled promise exception:\n"
                          "VNCore::VNException: outer\n ---> std::out_of_range: inner"),
              1);
}

TEST_F(App, ALaterStartIsNoInstallAndKeepsTheCreationDate)
{
    StartUp();
    // Taken before the skip, because afterwards Now() would give a day three days later.
    const std::string firstDay = FormatDate(CalendarTime::Local(Now()).shown, "yyyyMMdd");
    SkipTime(std::chrono::days(3));
    Start();
    StartUp();
    EXPECT_EQ(game->properties["creation_date"], firstDay);
    EXPECT_EQ(game->installs, 1);
}

TEST_F(App, AnOldInstallationWithoutACreationDateReportsTheYearOne)
{
    VNPlayerPrefs::Set("VNFixVersion", 0);
    VNPlayerPrefs::Set("notFirstSession", true);
    StartUp();
    EXPECT_EQ(game->properties["creation_date"], "00010101");
    EXPECT_EQ(VNPlayerPrefs::Get<int>("VNFixVersion"), 1);
}

TEST_F(App, SettingsAreLaidOverTheBuildConfigurationUnlessTheyAreBad)
{
    options.settings["build"] = {{"store", "Apple"}};
    Start();
    EXPECT_EQ(BuildConfig::Get().StoreString(), "apple");
    EXPECT_THAT(BuildConfig::Get().ToString(), HasSubstr("\t\"gameBuildKey\" : \"lockerfray"));

    // The store is still set to "Apple" here. One value of the wrong type discards the whole
    // section, which is why the store goes back to "google".
    options.settings["build"]["debugTools"] = "yes";
    Start();
    EXPECT_EQ(BuildConfig::Get().StoreString(), "google");
    ExpectLogged("The setting \"build\" has the wrong type");
}

} // namespace
} // namespace VNCore

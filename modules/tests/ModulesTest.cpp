#include "modules/tests/ModulesTest.h"

#include "framework/fixtures/Fixtures.h"
#include "framework/saves/ISaveArchive.h"
#include "modules/Modules.h"
#include "modules/cloudsave/DefaultCloudSaveConflictView.h"
#include "modules/login/IVNLogin.h"
#include "platform/StandIns.h"

namespace VNCore {
namespace {

constexpr auto FirstScene = "EmptyGame";

// A game with no fixtures and nothing to save. Only a save conflict leads to something visible,
// the default dialog, which a test can answer.
class EmptyGame : public IFixturesProvider, public IGameSaveManager, public IPlayerAudioConfigProvider {
    int TargetVersion() const override { return 0; }
    Fixtures GetFixturesByVersion() const override { return {}; }

    std::string GetGameInformation() override { return ""; }
    std::vector<std::string> GetFilesPathsToSave() override { return {}; }
    Task<CloudSaveConflictResult> ResolveSaveConflict(SaveFile local, SaveFile remote) override
    {
        return DefaultCloudSaveConflictView::Ask(local.Header, remote.Header);
    }

    bool IsSoundFXEnabled() const override { return false; }
    bool IsMusicEnabled() const override { return true; }
};

} // namespace

ModulesTest::ModulesTest()
{
    const auto game = std::make_shared<EmptyGame>();
    arguments = {.GameFirstScene = FirstScene,
                 .GameFixturesProvider = game,
                 .GameSaveManager = game,
                 .PlayerAudioConfigProvider = game};
}

void ModulesTest::Start()
{
    Launch();
    StepUntilReady();
}

void ModulesTest::Launch()
{
    ServerHarness::Start();
    Platform::InstallStandIns();
    arguments.Modules = LibraryModules();
    VNApp::Initialize(arguments);
}

void ModulesTest::Relaunch()
{
    VNApp::Shutdown();
    // StepUntilReady waits for the scene by its name, so the old one has to go first, or the wait
    // could end before the new start is done.
    Await(Scenes::Remove(FirstScene));
    Step();
    VNApp::Initialize(arguments);
    StepUntilReady();
}

void ModulesTest::LogInAs(const std::string& socialAccount)
{
    // The callback captures a copy, and copies of a promise share their state, so resolving that
    // copy completes the one awaited below.
    const Promise<bool> login;
    VNApp::Login()->Login([login](bool success, const std::string&, Providers) { login.Resolve(success); },
                          Providers::Facebook);
    // The login is already under way here, and its callback comes only after the account is picked
    // and confirmed.
    Tap("socialAccount" + socialAccount);
    Tap("socialLoginConfirm");
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(Await(login));
}

void ModulesTest::StepUntilReady()
{
    StepUntilScene(FirstScene);
    // The loading screen takes taps until it has faded.
    StepFor(1);
}

} // namespace VNCore

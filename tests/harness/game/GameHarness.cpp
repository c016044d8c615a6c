/*
 * Starts the game against the test server and brings it to a known point. The steps build on one
 * another: the start flow, then the lobby, then the bare services. Going through them marks the
 * tutorial as finished, so tests of the tutorial itself call Start alone.
 */
#include "tests/harness/game/GameHarness.h"

#include "app/Launch.h"
#include "game/core/flow/RouterService.h"
#include "game/core/onboarding/OnboardingDAO.h"
#include "modules/VNApp.h"
#include "modules/identity/IAuthProvider.h"
#include "platform/webview/RecordingWebView.h"

using namespace Zarvex;

namespace {

constexpr auto LobbyScene = "LobbyUI";

bool IsInLobby()
{
    // The lobby can be loaded while the router is still at work, so both are checked. The router
    // is asked only once the lobby is there.
    return Scenes::IsLoaded(LobbyScene) && !GameServices::GetService<RouterService>()->IsOpening();
}

} // namespace

void GameHarness::Start()
{
    ServerHarness::Start();
    Launch();
    // The real browser runs on its own clock, and trips the sanitizers.
    Platform::Install<Platform::WebViewSdk>(std::make_shared<Platform::RecordingWebViewSdk>());
}

void GameHarness::StepToStartFlow()
{
    StepUntil([] { return GameServices::GetService<RouterService>() != nullptr; });
    // Comes right after the router appears, with no frame in between, so that the start flow finds
    // the tutorial finished.
    OnboardingDAO().FinishOnboarding();
}

void GameHarness::StepToLobby()
{
    StepToStartFlow();
    StepUntil(IsInLobby);
    StepFor(0.5);
}

void GameHarness::StepToServices()
{
    StepToLobby();
    for (const std::string& scene : Scenes::LoadedNames())
        Scenes::Remove(scene);
    // The step lets the removal take effect. Requests are cleared last, so that a test counts only
    // its own.
    Step();
    GetServer().ClearRequests();
}

void GameHarness::RestartToLobby()
{
    Start();
    StepToLobby();
}

// Yields a copy, so changing it does not alter the server's record; EditPlayer does that.
Server::Player GameHarness::PlayerOnServer()
{
    return GetServer().GetPlayer(VNApp::Auth()->GetGameUserId());
}

void GameHarness::EditPlayer(const std::function<void(Server::Player&)>& edit)
{
    GetServer().EditPlayer(VNApp::Auth()->GetGameUserId(), edit);
}

void GameHarness::ReloadLobby()
{
    GameServices::GetService<RouterService>()->OpenRouter(RoutingSource::Initialization);
    // The old lobby may still be loaded here. The wait then holds only because the router reports
    // that it is opening.
    StepToLobby();
}

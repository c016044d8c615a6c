#include "game/shell/social/FacebookLoginButton.h"

#include "engine/testing/gtest/EngineTest.h"
#include "framework/app/VNApp.h"
#include "modules/login/IVNLogin.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

struct SocialLogin : HarnessTest<GameHarness>, testing::WithParamInterface<Server::Fault> {};

// A refusal stays a refusal however often the name is sent again, and the player would wait behind the loading screen
// for ever: a network that leaves the user's name out gives an empty name, which the server never takes.
TEST_P(SocialLogin, GetsThroughWhenTheServerRefusesTheNewName)
{
    StepToLobby();
    const std::string guestName = TextOf("playerName");
    GetServer().Inject(GetParam());
    GetServer().ClearRequests();

    Tap("settingsButton");
    StepUntilScene("SettingsUI", 5);
    Tap("loginButton");
    Tap("socialLoginConfirm");
    StepUntilGone("LobbyUI", 10);
    StepToLobby();
    EXPECT_TRUE(VNApp::Login()->IsLoggedIntoSocial());
    EXPECT_EQ(TextOf("playerName"), guestName);
    const auto posts = GetServer().Requests("/profile");
    // It is not sent again.
    EXPECT_EQ(std::ranges::count(posts, "POST", &Server::Request::method), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, SocialLogin,
    testing::Values(Server::Fault{.path = "/profile", .count = Server::Fault::Always, .status = 400, .method = "POST"},
                    Server::Fault{.path = "/graph/me", .status = 200, .body = R"({"id": "1001"})"}),
    [](const auto& info) { return info.index == 0 ? "OfTheName" : "OfANameThatTheNetworkLeftOut"; });

} // namespace
} // namespace Zarvex

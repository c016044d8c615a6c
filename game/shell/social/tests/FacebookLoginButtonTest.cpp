#include "game/shell/social/FacebookLoginButton.h"

#include "engine/device/Settings.h"
#include "engine/testing/gtest/EngineTest.h"
#include "modules/VNApp.h"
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

using RefusedSocialLogin = HarnessTest<GameHarness>;

// A name that could not leave would be refused again: the login stands, and the start that follows says why it stops.
TEST_F(RefusedSocialLogin, GoesOnToTheStartWithoutSendingTheNameAgain)
{
    const std::string reason = "The address is not an HTTPS address";
    ExpectLogged(reason);
    StepToLobby();
    Settings::Override({{"hosts", {{"gameServices", "http://example.invalid"}}}});

    Tap("settingsButton");
    StepUntilScene("SettingsUI", 5);
    Tap("loginButton");
    Tap("socialLoginConfirm");
    StepUntil([this] { return bool(FindVisible("failurePanel")); }, 30);
    EXPECT_TRUE(VNApp::Login()->IsLoggedIntoSocial());
    const auto warned = std::ranges::count_if(Logs(), [&](const LogLine& line) {
        return line.kind == LogKind::Warning && line.text.find(reason) != std::string::npos;
    });
    EXPECT_EQ(warned, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, SocialLogin,
    testing::Values(Server::Fault{.path = "/profile", .count = Server::Fault::Always, .status = 400, .method = "POST"},
                    Server::Fault{.path = "/graph/me", .status = 200, .body = R"({"id": "1001"})"}),
    [](const auto& info) { return info.index == 0 ? "OfTheName" : "OfANameThatTheNetworkLeftOut"; });

} // namespace
} // namespace Zarvex

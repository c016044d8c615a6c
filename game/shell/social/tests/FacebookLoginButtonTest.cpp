#include "game/shell/social/FacebookLoginButton.h"

#include "engine/testing/gtest/EngineTest.h"
#include "framework/app/VNApp.h"
#include "modules/login/IVNLogin.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

using SocialLogin = HarnessTest<GameHarness>;

TEST_F(SocialLogin, GetsThroughWhenTheServerRefusesTheNewName)
{
    StepToLobby();
    const std::string guestName = TextOf("playerName");
    GetServer().Inject({.path = "/profile", .count = Server::Fault::Always, .status = 400, .method = "POST"});

    Tap("settingsButton");
    StepUntilScene("SettingsUI", 5);
    Tap("loginButton");
    Tap("socialLoginConfirm");
    StepUntilGone("LobbyUI", 10);
    StepToLobby();
    EXPECT_TRUE(VNApp::Login()->IsLoggedIntoSocial());
    EXPECT_EQ(TextOf("playerName"), guestName);
}

} // namespace
} // namespace Zarvex

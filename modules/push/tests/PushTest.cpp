/*
 * Drives logins, restarts and server faults through the app and compares the tokens that reach the
 * registration endpoint. RegisteredTokens empties the server's request log as it reads, so each
 * expectation covers what happened since the previous call, and a bare call discards earlier
 * traffic. The last test adds a second registrar with a provider of its own, so that it can raise
 * tokens by hand.
 */
#include "modules/push/VNPushNotifications.h"
#include "modules/tests/ModulesTest.h"

namespace VNCore {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Push : public ModulesTest {
protected:
    std::vector<std::string> RegisteredTokens()
    {
        Step(20);
        std::vector<std::string> tokens;
        for (const auto& request : GetServer().Requests("register-token"))
            tokens.push_back(request.JsonBody()["firebase_token"]);
        GetServer().ClearRequests();
        return tokens;
    }
};

TEST_F(Push, EachUserIsRegisteredOnceAndARefusalIsTriedAgainAtTheNextStart)
{
    Relaunch();
    EXPECT_THAT(RegisteredTokens(), ElementsAre());

    // The 7 is not text, so the line expected in the log ends with an empty detail.
    GetServer().Inject({.path = "register-token", .status = 400, .body = R"({"title": "Bad", "detail": 7})"});
    Await(VNApp::Auth()->LoginWithInstallation());
    EXPECT_THAT(RegisteredTokens(), ElementsAre(""));
    EXPECT_EQ(CountLogged("Error in request.\nStatus: 400\nTitle: Bad\nDetail: "), 1);

    Start();
    EXPECT_THAT(RegisteredTokens(), ElementsAre(""));
    Start();
    EXPECT_THAT(RegisteredTokens(), ElementsAre());

    // The new login brings another user, so the unchanged token goes out again.
    VNApp::Auth()->LogoutGameUser();
    Await(VNApp::Auth()->LoginWithInstallation());
    EXPECT_THAT(RegisteredTokens(), ElementsAre(""));
}

TEST_F(Push, LoginsThatEndInOneUserRegisterItOnce)
{
    // Left running, so that the two logins overlap.
    const Task<> first = VNApp::Auth()->LoginWithInstallation();
    Await(VNApp::Auth()->LoginWithInstallation());
    ASSERT_TRUE(first.Succeeded());
    EXPECT_THAT(RegisteredTokens(), ElementsAre(""));

    // An account found revoked gives way to a new guest, whom the game's flow asks for at the same moment.
    LogInAs("1001");
    RegisteredTokens();
    VNApp::Auth()->LoggedOffFromGameAuth.Add(
        [] { VNApp::Auth()->LoginWithInstallation().Catch([](const std::exception&) {}); });
    GetServer().Inject({.path = "/graph/me", .status = 401});
    Application::Current().SetFocused(false);
    Application::Current().SetFocused(true);
    StepUntil([] { return VNApp::Auth()->IsAnonymous(); });
    EXPECT_THAT(RegisteredTokens(), ElementsAre(""));
}

TEST_F(Push, ASuccessRecordsTheTokenThatItCarriedAndNotOneThatCameLater)
{
    Await(VNApp::Auth()->LoginWithInstallation());
    RegisteredTokens();
    const auto provider = std::make_shared<VNPushNotificationsDummy>();
    VNPushNotifications push(provider, VNApp::Auth());
    push.Initialize();

    GetServer().Inject({.path = "register-token", .kind = Fault::Kind::Delay, .delay = 2s});
    GetServer().Inject({.path = "register-token"});
    provider->TokenReceived.Raise("slow");
    Step(10);
    provider->TokenReceived.Raise("refused");
    StepFor(3);
    // By now "slow" has succeeded, after "refused" had become the current token. Had the current
    // token been recorded in its place, this raise would count as registered and the list would
    // end after two entries.
    provider->TokenReceived.Raise("refused");
    EXPECT_THAT(RegisteredTokens(), ElementsAre("slow", "refused", "refused"));
}

} // namespace
} // namespace VNCore

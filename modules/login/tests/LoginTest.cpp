/*
 * Runs the login, identity and social modules against a test server that can be told to fail,
 * delay or stay silent. The tests follow a guest and an account through logins, renewals of
 * tokens, logouts and restarts, and check what is stored, logged and requested on the way. Start
 * on the same data folder brings the stored users back, while a new folder plays a second device.
 * Injected faults hit one request unless a count is given, so the request after it shows how the
 * modules recover.
 */
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "modules/login/IVNLogin.h"
#include "modules/social/ISocialNetwork.h"
#include "modules/tests/ModulesTest.h"

#include <sys/stat.h>
#include <unistd.h>

namespace VNCore {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Carries the guest's token in a game login, by which an account can adopt the guest; it reads as
// empty when it was left out.
constexpr auto GameTokenHeader = "x-vendrel-game-user-id-token";

// The helpers wait for each outcome, so that a test reads as a row of finished steps.
class Login : public ModulesTest {
protected:
    struct Outcome {
        bool success;
        std::string message;
    };

    // The callback holds its own copy of the promise, which resolves the one that the caller
    // awaits.
    static IVNLoginResult Into(Promise<Outcome> outcome)
    {
        return [outcome](bool success, const std::string& message, Providers) {
            outcome.Resolve(Outcome{success, message});
        };
    }

    // Goes straight to the identity module, so a failure is thrown here and VNLogin's OnLogin is
    // not raised.
    std::string LogInAsGuest()
    {
        Await(VNApp::Auth()->LoginWithInstallation());
        return UserId();
    }

    // The login opens a dialog, so the button can be tapped only after the call. The button
    // decides between confirming and cancelling.
    Outcome LogInSocially(std::string_view button = "socialLoginConfirm")
    {
        const Promise<Outcome> outcome;
        VNApp::Login()->Login(Into(outcome), Providers::Facebook);
        Tap(button);
        return Await(outcome);
    }

    Outcome LogOut(Providers provider)
    {
        const Promise<Outcome> outcome;
        VNApp::Login()->Logout(Into(outcome), provider);
        return Await(outcome);
    }

    VNAuthResult GameToken() { return Await(VNApp::Auth()->GetGameIdToken(Providers::Firebase)); }
    static std::string UserId() { return VNApp::Auth()->GetGameUserId(); }

    void ExpectOnlyTheGuest(const std::string& guest)
    {
        // Lets work that nobody awaited come to its end before the users are looked at.
        Step(10);
        EXPECT_EQ(UserId(), guest);
        EXPECT_TRUE(VNApp::Auth()->IsAnonymous());
        EXPECT_EQ(VNApp::Auth()->GetServerUserId(), std::nullopt);
        EXPECT_FALSE(VNApp::Login()->IsLoggedIntoSocial());
        EXPECT_FALSE(VNApp::Login()->LoggedUser());
    }
};

TEST_F(Login, AGuestIsAnnouncedAfterItsCallerHearsAndSurvivesRestarts)
{
    EXPECT_EQ(GameToken().Message, "There is no user logged here.");
    // Only the first login meets this fault, and it must leave nothing that blocks the next one.
    GetServer().Inject({.path = "/anonymous"});
    EXPECT_ANY_THROW(LogInAsGuest());

    std::vector<std::string> order;
    VNApp::Auth()->LoggedIntoGameAuth.Add([&] { order.push_back("auth event"); });
    VNApp::Login()->OnLogin.Add([&] { order.push_back("login event"); });
    VNApp::Login()->Login([&](bool, const std::string& message, Providers) { order.push_back(message); },
                          Providers::Firebase);
    StepUntil([&] { return order.size() == 3; });
    // The listener of the auth event was added first and is still told last: the login's own
    // caller comes before all others.
    EXPECT_THAT(order, ElementsAre("Login finished successfully. Provider: Firebase", "login event", "auth event"));

    const std::string guest = UserId();
    // With a user already there, another guest login is refused rather than replacing the guest.
    EXPECT_ANY_THROW(LogInAsGuest());
    Relaunch();
    Start();
    ExpectOnlyTheGuest(guest);
    EXPECT_EQ(GameToken().UserId, guest);
    // A single player on the server shows that the restart reused the guest and did not register a
    // new one.
    EXPECT_THAT(GetServer().PlayerIds(), ElementsAre(guest));
}

TEST_F(Login, ATokenIsRenewedWhenOldAndOnlyAnUnknownUserIsSignedOut)
{
    const std::string guest = LogInAsGuest();
    const std::string first = GameToken().Token;
    // A fresh token is handed out again without being renewed.
    EXPECT_EQ(GameToken().Token, first);

    Step(10);
    SkipTime(1h);
    Step();
    // A 400 fails this one call but keeps the user, so the next call renews the token for the same
    // guest.
    GetServer().Inject({.path = "/refresh", .status = 400});
    EXPECT_THAT(GameToken().Message, HasSubstr("[VNAuth User Token] Get User token failed. Error: "));
    const VNAuthResult renewed = GameToken();
    EXPECT_EQ(renewed.UserId, guest);
    EXPECT_NE(renewed.Token, first);

    Start();
    // The service's own 401, unlike the 400 above, means that it does not know the user, who is
    // then signed out.
    GetServer().Inject({.path = "/refresh", .status = 401});
    EXPECT_FALSE(GameToken().Success);
    EXPECT_EQ(UserId(), "");
}

TEST_F(Login, OnlyTheRefusalOfTheRefreshTokenItselfEndsTheGuestAndWhatMayPassIsAskedAgain)
{
    const std::string guest = LogInAsGuest();
    struct Case {
        Fault fault;
        bool isRenewed;
        std::size_t requests;
    };
    constexpr int Always = Fault::Always;
    // Each case has a fault, whether the call still gets a token, and how many requests it takes.
    // A single 503 costs one more try, so two requests; 429 twice leaves the third to succeed;
    // without an end to the 429s, the third try is the last. A 401 counts as a refusal of the user
    // only with the service's own body, so the first two cases keep the guest.
    const std::vector<Case> others{
        {{.path = "/refresh", .status = 401, .body = "Unauthorized"}, false, 1},
        {{.path = "/refresh", .status = 401, .body = R"({"type":"errors/40101"})"}, false, 1},
        {{.path = "/refresh", .status = 400}, false, 1},
        {{.path = "/refresh", .status = 403}, false, 1},
        {{.path = "/refresh", .status = 404}, false, 1},
        // What may pass is asked three times in all.
        {{.path = "/refresh", .status = 503}, true, 2},
        {{.path = "/refresh", .count = 2, .status = 429}, true, 3},
        {{.path = "/refresh", .kind = Fault::Kind::Silence}, true, 2},
        {{.path = "/refresh", .kind = Fault::Kind::Stall}, true, 2},
        {{.path = "/refresh", .count = Always, .status = 429}, false, 3},
        {{.path = "/refresh", .count = Always, .status = 500}, false, 3},
        {{.path = "/refresh", .count = Always, .status = 503}, false, 3},
        // Silence leaves time for two tries.
        {{.path = "/refresh", .kind = Fault::Kind::Silence, .count = Always}, false, 2},
    };
    std::string token = GameToken().Token;
    for (const auto& [fault, isRenewed, requests] : others) {
        SCOPED_TRACE(fmt::format("{} {} {}", int(fault.kind), fault.status, fault.count));
        // Makes the token of the round before too old, so that each case has to ask for a renewal.
        SkipTime(1h);
        GetServer().Inject(fault);
        GetServer().ClearRequests();
        const VNAuthResult renewed = GameToken();
        EXPECT_EQ(renewed.Success, isRenewed);
        EXPECT_EQ(GetServer().Requests("/refresh").size(), requests);
        // Faults without an end would otherwise spoil the renewal that is expected to work below.
        GetServer().ClearFaults();
        EXPECT_EQ(UserId(), guest);
        // The failed call has cost nothing: the same guest gets a new token as soon as the service
        // answers.
        EXPECT_EQ(GameToken().UserId, guest);
        EXPECT_NE(GameToken().Token, token);
        token = GameToken().Token;
    }
    // One entry for each call that failed in the end, which is nine of the thirteen cases. Tries
    // that a later one made good are not logged this way.
    EXPECT_EQ(CountLogged("could not be renewed"), int(std::ranges::count(others, false, &Case::isRenewed)));

    // A token that the service has never issued.
    const auto file = Device::DataFolder() / "identity-game.json";
    Json stored = ParseJson(Files::Read(file, 64 << 20).value()).value();
    // Only the refresh token is changed, so the file stays readable and it is the service that
    // turns the user down.
    stored["refreshToken"] = "forged";
    Files::Write(file, ToText(stored));
    Relaunch();
    Start();
    EXPECT_FALSE(GameToken().Success);
    EXPECT_EQ(UserId(), "");
    ExpectLogged("does not know the user " + guest);
}

TEST_F(Login, ATokenIsKeptForThreeQuartersOfItsLifeAndFiveMinutesBeforeItsEndAtMost)
{
    // Lifetimes, and how long each token is used for.
    const std::pair<std::chrono::seconds, std::chrono::seconds> lifetimes[]{
        {60s, 45s}, {300s, 225s}, {1h, 55min}, {std::chrono::days(3650), std::chrono::days(1) - 5min}};
    for (const auto& [lifetime, use] : lifetimes) {
        SCOPED_TRACE(lifetime.count());
        GetServer().GetSwitches().idTokenLifetime = lifetime;
        // A new folder has no stored user, so the guest below gets a token with this round's
        // lifetime.
        options.dataFolder /= "next";
        Start();
        LogInAsGuest();
        GetServer().ClearRequests();
        // Requests come twelve times in each span of use; each is checked against the token's end as the server has it.
        const TimeSpan step = TimeSpan(use) / 12;
        std::string token = GameToken().Token;
        // Thirty-six steps of a twelfth cover three spans of use. With a life of 60 s a step is
        // 3.75 s, and renewals fall on steps 12, 24 and 36, hence the three requests below.
        for (int i = 1; i <= 36; ++i) {
            SkipTime(step);
            const VNAuthResult now = GameToken();
            ASSERT_TRUE(now.Success) << i;
            if (now.Token != token)
                EXPECT_EQ(i % 12, 0) << "renewed after " << i << " steps";
            token = now.Token;
        }
        EXPECT_EQ(GetServer().Requests("/refresh").size(), 3u);
    }
}

TEST_F(Login, ARenewalThatTheServiceNeverAnswersHoldsItsCallerForElevenSecondsInAll)
{
    // The wait is measured with the machine's clock, so the test's time has to run as fast as the
    // real one.
    keepsRealTime = true;
    Start();
    const std::string guest = LogInAsGuest();
    SkipTime(1h);
    GetServer().Inject({.path = "/refresh", .kind = Fault::Kind::Silence, .count = Fault::Always});
    GetServer().ClearRequests();
    const auto begun = std::chrono::steady_clock::now();
    const VNAuthResult token = GameToken();
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - begun;
    EXPECT_FALSE(token.Success);
    // Two tries have to share this time, so the second one must be cut short rather than given a
    // full wait of its own.
    EXPECT_GT(waited.count(), 10.5);
    // A frame under load may overrun the end a little.
    EXPECT_LT(waited.count(), 14);
    EXPECT_EQ(GetServer().Requests("/refresh").size(), 2u);
    // The status 0 stands for a request that got no answer.
    ExpectLogged("could not be renewed (0 Request timeout)");
    EXPECT_EQ(UserId(), guest);
}

TEST_F(Login, AnAnswerWhoseLifetimeOrTokensCannotBeUsedFailsTheSignInOrRenewalAndIsNotAskedAgain)
{
    // Builds a valid answer and swaps the value of one member. With "expiresIn" and "1e30" the
    // text from behind the colon to the next comma or brace, 3600, becomes 1e30. This works on the
    // text, so that values can be tried which a Json object would not write in this form.
    const auto answer = [](std::string_view member, std::string_view value) {
        const Json session{{"userId", "someone"},
                           {"anonymous", true},
                           {"idToken", "id"},
                           {"expiresIn", 3600},
                           {"refreshToken", "refresh"}};
        const std::string text = ToText(session);
        const std::string key = fmt::format("\"{}\":", member);
        const std::size_t begin = text.find(key) + key.size();
        return text.substr(0, begin) + std::string(value) + text.substr(text.find_first_of(",}", begin));
    };
    // The lifetimes are too large, not positive, not whole, or not a number. The tokens hold a
    // line break or a null character, neither of which can go into a request's header, or are far
    // too long.
    const std::vector<std::string> unusable{
        answer("expiresIn", "1e30"),
        answer("expiresIn", "-1e30"),
        answer("expiresIn", "1.7e308"),
        answer("expiresIn", "\"1e30\""),
        answer("expiresIn", "-3600"),
        answer("expiresIn", "3600.5"),
        answer("expiresIn", "0"),
        answer("expiresIn", "null"),
        answer("idToken", "\"id\\r\\nX-Injected: 1\""),
        answer("idToken", "\"" + std::string(200 << 10, 'a') + "\""),
        answer("refreshToken", "\"refresh\\u0000\""),
    };
    for (const std::string& body : unusable) {
        SCOPED_TRACE(body.substr(0, 100));
        GetServer().Inject({.path = "/anonymous", .status = 200, .body = body});
        EXPECT_ANY_THROW(LogInAsGuest());
        // A refused answer must not leave a user behind, or the next login would fail as already
        // logged in.
        EXPECT_EQ(UserId(), "");
    }

    // A member that is missing is named, while the answer, which holds tokens, is never shown.
    for (const char* member : {"userId", "anonymous", "idToken", "expiresIn", "refreshToken"}) {
        // Both tokens contain the word "secret", so one search of the log finds either of them.
        Json session = ParseJson(answer("idToken", R"("secret-id")")).value();
        session["refreshToken"] = "secret-refresh";
        session.erase(member);
        GetServer().Inject({.path = "/anonymous", .status = 200, .body = ToText(session)});
        EXPECT_THAT([&] { LogInAsGuest(); }, testing::ThrowsMessage<std::exception>(testing::StrEq(
                                                 fmt::format("The identity service's answer has no \"{}\"", member))));
    }
    EXPECT_EQ(CountLogged("secret"), 0);

    // The same answers now come to a renewal, where a user exists who must outlive them.
    const std::string guest = LogInAsGuest();
    for (const std::string& body : unusable) {
        SCOPED_TRACE(body.substr(0, 100));
        SkipTime(1h);
        GetServer().Inject({.path = "/refresh", .status = 200, .body = body});
        GetServer().ClearRequests();
        EXPECT_FALSE(GameToken().Success);
        // An answer did arrive, so unlike silence or a 503 it is not worth another try.
        EXPECT_EQ(GetServer().Requests("/refresh").size(), 1u);

        // The next request renews the token, which then lasts.
        const VNAuthResult renewed = GameToken();
        EXPECT_TRUE(renewed.Success);
        EXPECT_EQ(renewed.UserId, guest);
        EXPECT_EQ(GameToken().Token, renewed.Token);
        // One request failed and one renewed the token; the third call was served from the token
        // just received.
        EXPECT_EQ(GetServer().Requests("/refresh").size(), 2u);
    }
}

TEST_F(Login, AnUnreadableIdentityFileIsLoggedAndKeptAside)
{
    LogInAsGuest();
    const auto file = Device::DataFolder() / "identity-game.json";
    const std::string whole = Files::Read(file, 64 << 20).value();
    // In turn: JSON cut in half, JSON that is not an object, a member of the wrong type, and valid
    // JSON filled up with spaces to 4 MiB and one byte, which is 4194305 bytes.
    const std::string damaged[]{whole.substr(0, whole.size() / 2), "[1]", R"({"userId": 5, "anonymous": true})",
                                // Readable, but past its bound.
                                whole + std::string((4 << 20) + 1 - whole.size(), ' ')};
    int start = 1;
    // Starts the game on the unusable file and returns the path where the file must now be.
    const auto expectSetAside = [&](std::string_view why) {
        Relaunch();
        Start();
        EXPECT_EQ(UserId(), "");
        // The log is kept over the restarts, so the count grows by one with each call.
        EXPECT_EQ(CountLogged("identity-game.json cannot be used"), start);
        if (!why.empty())
            EXPECT_EQ(CountLogged(why), 1);
        // Looks at the name itself; a plain exists would follow a link to its target.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
        // The first file is set aside as .damaged. On the second call start goes from 2 to 3,
        // which gives .damaged-2, so earlier copies are not overwritten.
        const std::string copy = start++ == 1 ? ".damaged" : fmt::format(".damaged-{}", start - 1);
        return file.string() + copy;
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes.substr(0, 40));
        Files::Write(file, bytes);
        // The copy must be the same byte for byte. Only the oversized file is longer than 1000
        // bytes, so only there is the reason looked for in the log.
        EXPECT_EQ(Files::Read(expectSetAside(bytes.size() > 1000 ? "it holds 4194305 bytes" : ""), 64 << 20), bytes);
    }

    // Neither waits for a writer nor reads without end.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_TRUE(std::filesystem::is_fifo(expectSetAside("as it is a pipe")));
    std::filesystem::create_symlink("/dev/zero", file);
    EXPECT_TRUE(std::filesystem::is_symlink(expectSetAside("as it is a link")));
    std::filesystem::create_directory(file);
    EXPECT_TRUE(std::filesystem::is_directory(expectSetAside("as it is a folder")));
}

TEST_F(Login, TheAccountAdoptsTheGuestEvenWhenItsLookupIsSlowAndASecondDeviceFindsIt)
{
    const std::string guest = LogInAsGuest();
    // Slows down only the lookup that asks whether the account already has a game user.
    GetServer().Inject({.path = "/auth/v3/users", .kind = Fault::Kind::Delay, .delay = 5s, .method = "GET"});
    ASSERT_TRUE(LogInSocially().success);
    // The account has taken over the guest's id, so the progress made as a guest stays with the
    // player.
    EXPECT_EQ(UserId(), guest);
    EXPECT_FALSE(VNApp::Auth()->IsAnonymous());
    // The analytics event waits for the list of friends, which the login itself does not.
    Step(10);
    const Json event = RecordedAnalytics::Events("vn_facebook_login").at(0);
    EXPECT_EQ(event["fb_action"], "login");
    EXPECT_EQ(event["fb_friends_in_app"], 3);

    Start();
    EXPECT_EQ(VNApp::Login()->LoggedUser().value().Name, "Alex Rivers");
    EXPECT_TRUE(Await(VNApp::Auth()->GetCrossAppIdToken(Providers::Facebook)).Success);

    options.dataFolder /= "second-device";
    Start();
    // The second device begins with a guest of its own, which the account must not adopt, as it
    // already has a user.
    EXPECT_NE(LogInAsGuest(), guest);
    ASSERT_TRUE(LogInSocially().success);
    EXPECT_EQ(UserId(), guest);
    // The lookup found the account's user, so the new guest's token was not sent along.
    EXPECT_EQ(GetServer().Requests("game-login").back().Header(GameTokenHeader), "");
}

TEST_F(Login, AFailedLookupLeavesTheGuestTokenOutAndIdsAreEscaped)
{
    ASSERT_TRUE(LogInSocially().success);
    const std::string accountUser = UserId();
    options.dataFolder /= "second-device";
    Start();
    LogInAsGuest();
    // Without the lookup's answer it is unknown whether the account has a user. The guest's token
    // is left out, and the login still leads to the account's user.
    GetServer().Inject({.path = "/auth/v3/users", .method = "GET"});
    ASSERT_TRUE(LogInSocially().success);
    EXPECT_EQ(UserId(), accountUser);
    EXPECT_EQ(GetServer().Requests("game-login").back().Header(GameTokenHeader), "");

    GetServer().ClearRequests();
    // Unescaped, this id would reach the server as the id 1 and a second parameter x.
    EXPECT_ANY_THROW(Await(VNApp::Auth()->LoginWithFacebook("token", "1&x=2")));
    EXPECT_FALSE(Await(VNApp::Social()->FetchUserData("../accounts?")));
    std::vector<std::string> lookups;
    for (const auto& request : GetServer().Requests("/auth/v3/users"))
        lookups.push_back(request.Query("fb_ids"));
    EXPECT_THAT(lookups, testing::Contains("1&x=2"));
    // The slash and the question mark stay inside one segment of the path, so the request cannot
    // end up at another address.
    EXPECT_THAT(GetServer().Requests("/social/v1/graph/..%2Faccounts%3F"), testing::SizeIs(1));
}

TEST_F(Login, NoFailedOrCancelledSocialLoginCostsTheGuest)
{
    const std::string guest = LogInAsGuest();
    const Outcome cancelled = LogInSocially("socialLoginCancel");
    EXPECT_FALSE(cancelled.success);
    // Cancelling is no error, so there is no message to show or log.
    EXPECT_EQ(cancelled.message, "");
    ExpectOnlyTheGuest(guest);

    // Each row breaks one request that a social login makes and names a part of the message
    // expected for it. An empty text fits any message. Whichever step fails, what the steps before
    // it have stored must be undone.
    const std::pair<Fault, std::string> failures[]{
        {{.path = "/social/v1/login"}, "500"},
        {{.path = "/graph/me"}, ""},
        {{.path = "/graph/me", .status = 200, .body = R"({"currencies":[]})"}, ""},
        {{.path = "/auth/v3/users", .method = "GET"}, "Game Project on VN Server failure. Error: 412"},
        {{.path = "/auth/v3/users", .kind = Fault::Kind::Garbage, .method = "GET"}, "failure. Error: 412"},
        {{.path = "/facebook/login", .status = 404}, "Login with Facebook on VN Server failure. Error: 404"},
        {{.path = "/facebook/login", .kind = Fault::Kind::Garbage}, "VN Server failure. The response body is empty."},
        {{.path = "/facebook/login", .status = 200, .body = R"({"tokens": "x"})"}, "server custom token on"},
        {{.path = "/facebook/login", .status = 200, .body = R"({"token": 7})"}, "server custom token on"},
        {{.path = "/authServer/custom-token"}, "Login with server custom token on"},
        {{.path = "/game-login", .kind = Fault::Kind::Silence}, "Game Project on VN Server failure. Error: 0"},
        {{.path = "/game-login", .kind = Fault::Kind::Garbage}, "failure.\nThe response body is empty."},
        {{.path = "/game/custom-token"}, "Login with Firebase Game Project failed\n Error: "},
    };
    for (const auto& [fault, message] : failures) {
        SCOPED_TRACE(fault.path);
        GetServer().Inject(fault);
        const Outcome outcome = LogInSocially();
        EXPECT_FALSE(outcome.success);
        EXPECT_THAT(outcome.message, HasSubstr(message));
        // Checked after each row, so that a leftover is blamed on the failure that caused it.
        ExpectOnlyTheGuest(guest);
    }

    // An old guest token is renewed on the way, and that may fail as well.
    SkipTime(1h);
    Step();
    GetServer().Inject({.path = "/game/refresh", .status = 400});
    EXPECT_THAT(LogInSocially().message, HasSubstr("Error in get the game user token. Error: "));
    ExpectOnlyTheGuest(guest);

    // After all these failures a login still works, and the account adopts the very same guest.
    ASSERT_TRUE(LogInSocially().success);
    EXPECT_EQ(UserId(), guest);
}

TEST_F(Login, WhatTheNetworkLeavesOutOfAProfileIsReportedAsMissing)
{
    // The answer has an id but neither a name nor a picture.
    GetServer().Inject({.path = "/graph/me", .status = 200, .body = R"({"id": "1001"})"});
    ASSERT_TRUE(LogInSocially().success);
    const VNLoginUser user = VNApp::Login()->LoggedUser().value();
    // A missing member is told apart from an empty one, and the login counts all the same.
    EXPECT_EQ(std::tie(user.Id, user.Name, user.PictureUrl), std::tuple("1001", std::nullopt, std::nullopt));

    Step(10);
    const Json event = RecordedAnalytics::Events("vn_facebook_login").at(0);
    // The event spells a missing value as the text "null" and does not leave the field out.
    EXPECT_EQ(std::tie(event["fb_name"], event["fb_profile_pic_link"]), std::tuple("null", "null"));
    EXPECT_EQ(event["fb_id"], "1001");
}

TEST_F(Login, ASocialLogoutStartsANewGuestAndAGameLogoutLeavesNone)
{
    const std::string first = LogInAsGuest();
    EXPECT_EQ(LogOut(Providers::Facebook).message, "Cannot logout from Facebook because it is not logged in");
    ASSERT_TRUE(LogInSocially().success);
    // A damaged file kept aside, and a write of a running process, hold the same tokens.
    const auto copiesOf = [](const std::string& file) {
        // Collects every file whose name begins with the given one, the file itself included, so
        // an empty result means that no copy is left.
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(Device::DataFolder())) {
            if (entry.path().filename().string().starts_with(file))
                copies.push_back(entry.path().filename().string());
        }
        return copies;
    };
    for (const char* file : {"social-login.json", "identity-game.json"}) {
        // The parent's process id is that of a process which is still running, so its unfinished
        // write does not look abandoned.
        for (const std::string& copy : {fmt::format("{}.damaged", file), fmt::format("{}.{}-1.new", file, getppid())})
            Files::Write(Device::DataFolder() / copy, R"({"token": "secret"})");
    }
    const FriendList friends = Await(VNApp::Social()->GetFriends());
    EXPECT_TRUE(Await(friends->at(0).FetchPictureTexture()));
    // Result is read without waiting, so the second call must already be finished with the same
    // list.
    EXPECT_EQ(VNApp::Social()->GetFriends().Result(), Await(VNApp::Social()->GetFriends()));

    EXPECT_TRUE(LogOut(Providers::Facebook).success);
    // The logout reports its end without waiting for the new guest, who arrives some frames later.
    StepUntil([] { return !UserId().empty(); });
    EXPECT_NE(UserId(), first);
    ExpectOnlyTheGuest(UserId());
    EXPECT_EQ(RecordedAnalytics::Events("vn_facebook_login").back()["fb_action"], "logout");
    // The event still names the user although the logout has cleared the profile.
    EXPECT_EQ(RecordedAnalytics::Events("vn_facebook_login").back()["fb_id"], "1001");
    EXPECT_EQ(Await(VNApp::Social()->GetFriends()), nullptr);
    // The copies that were set aside go as well, not just the file in use.
    EXPECT_THAT(copiesOf("social-login.json"), testing::IsEmpty());

    EXPECT_TRUE(LogOut(Providers::Firebase).success);
    // The game user's files are checked only here, after the logout that leaves no user at all.
    EXPECT_THAT(copiesOf("identity-game.json"), testing::IsEmpty());
    Start();
    // Unlike the social logout, this one starts no new guest, not even at the next start.
    EXPECT_EQ(UserId(), "");
}

TEST_F(Login, OnReturnOnlyTheNetworksRefusalLogsThePlayerOut)
{
    ASSERT_TRUE(LogInSocially().success);
    Step(10);
    // Pauses the app and takes its focus, then gives both back, which notifies the login module
    // twice.
    const auto leaveAndReturn = [this] {
        for (const bool isAway : {true, false}) {
            Application::Current().SetPaused(isAway);
            Application::Current().SetFocused(!isAway);
        }
        Step(20);
    };

    // With no server the question stays unanswered, and that must not count as a refusal.
    StopServer();
    leaveAndReturn();
    EXPECT_TRUE(VNApp::Login()->IsLoggedIntoSocial());

    StartServer();
    GetServer().Inject({.path = "/graph/me", .status = 401});
    leaveAndReturn();
    // Although both the resume and the focus ask for a check, only one request for the id goes
    // out.
    EXPECT_THAT(GetServer().Requests("/graph/me"), testing::Contains(testing::Truly([](const Server::Request& request) {
                                                       return request.Query("fields") == "id";
                                                   })).Times(1));
    // The refused player's account user is gone too, and a new guest has taken its place.
    ExpectOnlyTheGuest(UserId());
}

TEST_F(Login, ALoginCutShortBeforeItsCrossAppUserWasStoredIsUndoneAtTheNextStart)
{
    ASSERT_TRUE(LogInSocially().success);
    const std::string accountUser = UserId();
    const auto crossAppUser = Device::DataFolder() / "identity-authServer.json";
    Stop();
    // The social login and the account's game user stay on disk, and only the user between them is
    // missing.
    ASSERT_TRUE(std::filesystem::remove(crossAppUser));

    Start();
    EXPECT_FALSE(VNApp::Login()->IsLoggedIntoSocial());
    // Undoing the login removes the social part only, so the game user and its progress remain,
    // with a token that still works.
    EXPECT_EQ(UserId(), accountUser);
    EXPECT_TRUE(GameToken().Success);
}

TEST_F(Login, ASocialSignInCountsAtTheNextStartOnlyWhenAllThatItStoredIsThere)
{
    const auto path = [this](std::string_view name) { return options.dataFolder / fmt::format("{}.json", name); };
    const auto read = [&](std::string_view name) { return Files::Read(path(name), 64 << 20).value(); };
    const std::string guest = LogInAsGuest();
    const std::string guestFile = read("identity-game");
    ASSERT_TRUE(LogInSocially().success);
    // Copies of the files of a finished login, from which each case below puts together its own
    // state of the disk.
    const std::map<std::string, std::string> signedIn{{"social-login", read("social-login")},
                                                      {"identity-authServer", read("identity-authServer")},
                                                      {"identity-game", read("identity-game")}};

    // What a sign-in had written when it was cut, in the order in which it writes; and the same set with a file that
    // cannot be read.
    enum Damage { None, Link, Garbage };
    struct Case {
        std::vector<std::string> written;
        Damage crossAppUser;
        bool isSignedIn;
    };
    const Case cases[]{
        {{"social-login"}, None, false},
        {{"social-login", "identity-authServer"}, None, false},
        {{"identity-authServer"}, None, false},
        // A social login that is lost on its own.
        {{"identity-authServer", "identity-game"}, None, false},
        {{"social-login", "identity-authServer", "identity-game"}, Link, false},
        {{"social-login", "identity-authServer", "identity-game"}, Garbage, false},
        {{"social-login", "identity-authServer", "identity-game"}, None, true},
    };
    for (const auto& [written, damage, isSignedIn] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", fmt::join(written, ", "), int(damage)));
        Stop();
        for (const char* name : {"social-login", "identity-authServer", "identity-game"})
            Files::Remove(path(name));
        // The guest's file comes first, as it was there before the sign-in. A case that lists
        // identity-game overwrites it with the account's; in the others the game user is still
        // anonymous, which gives the partial login away.
        Files::Write(path("identity-game"), guestFile, Files::Access::OwnerOnly);
        for (const std::string& name : written)
            Files::Write(path(name), signedIn.at(name), Files::Access::OwnerOnly);
        if (damage == Link) {
            std::filesystem::remove(path("identity-authServer"));
            // The target is a readable file, so it is the link itself that is turned down.
            std::filesystem::create_symlink(path("identity-game"), path("identity-authServer"));
        } else if (damage == Garbage) {
            // The first twenty characters are not complete JSON.
            Files::Write(path("identity-authServer"), signedIn.at("identity-authServer").substr(0, 20));
        }
        // Marks where this case's entries begin, since the log runs on over the restarts.
        const std::size_t logged = Logs().size();

        Start();
        Step(10);
        // True when the account's game user was stored, whether or not the rest of the login
        // survived.
        const bool isWhole = std::ranges::count(written, "identity-game") == 1;
        EXPECT_EQ(VNApp::Login()->IsLoggedIntoSocial(), isSignedIn);
        EXPECT_EQ(VNApp::Auth()->GetServerUserId().has_value(), isSignedIn);
        EXPECT_EQ(VNApp::Login()->LoggedUser().has_value(), isSignedIn);
        // The account adopted the guest, so both versions of the file hold the same id and only
        // IsAnonymous tells them apart.
        EXPECT_EQ(UserId(), guest);
        EXPECT_EQ(VNApp::Auth()->IsAnonymous(), !isWhole);
        EXPECT_TRUE(GameToken().Success);
        // Only the file that cannot be read is reported.
        std::vector<std::string> errors;
        for (auto line = Logs().begin() + std::ptrdiff_t(logged); line != Logs().end(); ++line) {
            if (line->kind >= LogKind::Error)
                errors.push_back(line->text);
        }
        // An undone login is only a warning and does not count here; a damaged cross-app file
        // gives one error.
        EXPECT_THAT(errors, testing::SizeIs(damage == None ? 0 : 1)) << fmt::format("{}", fmt::join(errors, "\n"));
    }
}

TEST_F(Login, WhatComesBeforeTheIdentityModulesTurnWaitsForItsUsers)
{
    ASSERT_TRUE(LogInSocially().success);
    const std::string accountUser = UserId();

    // The remote values hold up the start-up before the identity module has had its turn.
    Launch();
    // Leaves a span in which the modules exist but the identity module has not loaded its users.
    GetServer().Inject({.path = "/remote-config", .kind = Fault::Kind::Delay, .delay = 5s});
    // The network would refuse the player from the first check on, so a check made too early would
    // show.
    GetServer().Inject({.path = "/graph/me", .count = Fault::Always, .status = 401});
    StepUntil([] { return VNApp::Login() != nullptr; });
    // Not awaited, as it cannot finish before the identity module has had its turn.
    const Task<> guest = VNApp::Auth()->LoginWithInstallation();
    for (const bool isAway : {true, false}) {
        Application::Current().SetPaused(isAway);
        Application::Current().SetFocused(!isAway);
    }
    StepFor(2);
    // The stored user is not known yet, so neither the guest login nor the check may act on its
    // absence.
    ASSERT_EQ(UserId(), "");
    EXPECT_TRUE(guest.IsRunning());

    StepUntilReady();
    ASSERT_TRUE(guest.Failed());
    // Once the stored user is loaded, the waiting call finds it and is refused; no second user is
    // made.
    EXPECT_THAT([&] { guest.Result(); }, testing::ThrowsMessage<std::exception>(HasSubstr("Already logged in")));
    // The network's refusal, heard on return, replaces the account's user once the module knows it.
    StepUntil([&] { return !UserId().empty() && UserId() != accountUser; });
    ExpectOnlyTheGuest(UserId());
}

TEST_F(Login, NoTokenIsLoggedOrReportedAndCredentialsAreTheOwnersAlone)
{
    LogInAsGuest();
    // The first login fails halfway, so messages about errors are searched for tokens as well.
    GetServer().Inject({.path = "/game/custom-token"});
    LogInSocially();
    ASSERT_TRUE(LogInSocially().success);
    Step(10);

    std::vector<std::string> secrets{GameToken().Token, VNApp::Login()->LoggedUser()->AccessTokenString};
    // Tokens that the game only passes on are taken from the requests that the server received.
    for (const auto& request : GetServer().Requests("custom-token"))
        secrets.push_back(request.JsonBody()["token"]);
    for (const auto& request : GetServer().Requests("game-login"))
        secrets.push_back(request.Header("x-vendrel-cross-app-user-id-token"));

    // Besides the log, tokens could leak through the analytics, the crash reports and the text
    // form of a result.
    const std::string reports = Files::Read(Device::DataFolder() / "analytics.jsonl", 64 << 20).value() +
                                Files::Read(Device::DataFolder() / "crashes.jsonl", 64 << 20).value() +
                                GameToken().ToString();
    for (const std::string& secret : secrets) {
        EXPECT_EQ(CountLogged(secret), 0);
        EXPECT_EQ(reports.find(secret), reports.npos);
    }

    using std::filesystem::perms;
    // Only the owner may read and write, which is mode 0600, for each of the three files that hold
    // tokens.
    for (const char* file : {"identity-game.json", "identity-authServer.json", "social-login.json"})
        EXPECT_EQ(status(Device::DataFolder() / file).permissions(), perms::owner_read | perms::owner_write) << file;
}

} // namespace
} // namespace VNCore

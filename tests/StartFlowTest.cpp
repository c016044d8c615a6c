/*
 * Tests the way from the start of the game to the lobby: signing in, renewing tokens, loading the
 * configuration and routing, with a server that fails, delays or answers nonsense. A typical test
 * stops the game, changes the stored files, the clock or the server, starts it again and follows
 * it to the lobby or to a popup. Faults are injected before the request they are meant for. The
 * outcome is judged by the visible popup, the player on the server, the number of requests and the
 * log.
 */
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Settings.h"
#include "engine/testing/gtest/EngineTest.h"
#include "framework/saves/VNLocalSave.h"
#include "framework/storage/LibraryDatabase.h"
#include "game/core/backend/GameApiClient.h"
#include "game/core/backend/RequestErrors.h"
#include "game/core/config/ConfigDownloader.h"
#include "game/core/flow/RouterService.h"
#include "game/shell/startup/AppController.h"
#include "modules/VNApp.h"
#include "modules/login/IVNLogin.h"
#include "tests/harness/game/GameHarness.h"

#include <SQLiteCpp/Database.h>

namespace Zarvex {
namespace {

using Server::Fault;
using testing::ElementsAre;

// Unlike a fixture that goes to the lobby in SetUp, this one leaves the first start to the test,
// which can then prepare the server beforehand.
struct StartFlow : HarnessTest<GameHarness> {
    void StepUntilShown(std::string_view name)
    {
        StepUntil([&] { return bool(FindVisible(name)); });
    }

    // Waits for the lobby or the failure panel, whichever comes first, so a failure is noticed at
    // once. A failed ASSERT_FALSE leaves just this helper; the calling test goes on.
    void StepToLobbyWithoutFailure()
    {
        StepToStartFlow();
        StepUntil([&] { return Scenes::IsLoaded("LobbyUI") || FindVisible("failurePanel"); });
        ASSERT_FALSE(FindVisible("failurePanel"));
        StepToLobby();
    }

    std::size_t CountRequests(const std::string& path) { return GetServer().Requests(path).size(); }
    static void OpenRouter(RoutingSource source) { GameServices::GetService<RouterService>()->OpenRouter(source); }
};

TEST_F(StartFlow, ANewPlayerBecomesAGuestWithAProfileAndStaysThatGuest)
{
    StepToLobby();
    EXPECT_TRUE(CanTap("playButton"));
    const Server::Player player = PlayerOnServer();
    // The default name is "Player" and the first four characters of the id: an id that begins with
    // 7f3a gives "Player7f3a".
    EXPECT_EQ(player.profile.alias, "Player" + player.id.substr(0, 4));
    EXPECT_EQ(player.profile.picture, "default");
    EXPECT_EQ(RecordedAnalytics::UserProperty("game_user_id"), player.id);
    EXPECT_EQ(RecordedAnalytics::Events("time_to_load_config").size(), 1u);

    RestartToLobby();
    // The restart must sign in the stored guest; a second id here would mean that another guest
    // had been created. The profile, too, was posted once over both runs.
    EXPECT_THAT(GetServer().PlayerIds(), ElementsAre(player.id));
    EXPECT_EQ(RecordedAnalytics::Events("post_profile_info_success").size(), 1u);
}

TEST_F(StartFlow, ANewPlayerWaitsForAServerThatIsDown)
{
    StopServer();
    StepToStartFlow();
    StepUntilShown("disconnectPopup");
    StepFor(8);
    // By 8 seconds after the popup came up, exactly five sign-ins have failed, and the popup is
    // still there.
    EXPECT_EQ(CountLogged("Login Failed! :"), 5);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("GameFlowRouter", "PopupUI"));

    StartServer();
    StepToLobby();
    EXPECT_FALSE(Scenes::IsLoaded("PopupUI"));
}

TEST_F(StartFlow, AReturningPlayerWhoseTokenCannotBeRenewedMayTryAgain)
{
    StepToLobby();
    const std::string id = PlayerOnServer().id;
    // The game is stopped before the clock moves, so the token runs out while nothing can renew
    // it. With the server down, the renewal at the next start has to fail.
    Stop();
    SkipTime(std::chrono::hours(24));
    StopServer();

    ExpectLogged("for want of an identity token");
    Start();
    StepUntilShown("failurePanel");
    StartServer();
    Tap("retryButton");
    StepToLobby();
    // A renewal that got no answer is no reason to give up the account, so the same player comes
    // back.
    EXPECT_EQ(PlayerOnServer().id, id);
}

TEST_F(StartFlow, AGuestWhoseTokenIsRefusedGoesOnAsANewGuestWithoutAFailure)
{
    StepToLobby();
    const std::string id = PlayerOnServer().id;
    // The file is changed while the game is stopped, so a running game can neither use the old
    // token nor write over the change.
    Stop();
    const auto file = options.dataFolder / "identity-game.json";
    Json stored = ParseJson(Files::Read(file, 1 << 20).value()).value();
    // Just the refresh token is replaced. The user id stays, which is why the log can name the
    // user who is given up.
    stored["refreshToken"] = "unknown to the server";
    Files::Write(file, ToText(stored));

    Start();
    StepToLobbyWithoutFailure();
    EXPECT_EQ(CountLogged("The player was signed out"), 1);
    EXPECT_NE(PlayerOnServer().id, id);
    // The earlier guest is still on the server next to the new one.
    EXPECT_EQ(GetServer().PlayerIds().size(), 2u);
    ExpectLogged("does not know the user " + id);
}

TEST_F(StartFlow, ASocialPlayerWhoseIdentityFileIsDamagedComesBackToTheAccountOrAsANewGuest)
{
    StepToLobby();
    Tap("settingsButton");
    Tap("loginButton");
    Tap("socialAccount1002");
    Tap("socialLoginConfirm");
    StepUntilGone("LobbyUI", 10);
    StepToLobby();
    const std::string account = PlayerOnServer().id;
    ASSERT_FALSE(VNApp::Auth()->IsAnonymous());

    const auto file = options.dataFolder / "identity-game.json";
    // Two ways to lose the identity file. In the second, a folder takes its place, and as it is
    // not empty, a plain remove of that path would fail.
    const std::vector<std::pair<std::string, std::function<void()>>> damages{
        {"not JSON", [&] { Files::Write(file, "not json"); }},
        {"a folder",
         [&] {
             std::filesystem::remove(file);
             std::filesystem::create_directories(file / "inside");
         }},
    };
    // The social login is stored apart from the damaged file, so each round must lead back to the
    // same account and not to a guest.
    for (const auto& [kind, damage] : damages) {
        SCOPED_TRACE(kind);
        Stop();
        damage();
        Start();
        StepToLobbyWithoutFailure();
        EXPECT_EQ(PlayerOnServer().id, account);
        EXPECT_FALSE(VNApp::Auth()->IsAnonymous());
        EXPECT_TRUE(VNApp::Login()->IsLoggedIntoSocial());
    }
    // One line per round, two rounds.
    EXPECT_EQ(CountLogged("identity-game.json cannot be used"), 2);
    EXPECT_EQ(CountLogged("the game user is gone; it is signed in again"), 2);

    // The account no longer takes this social login.
    Stop();
    Files::Write(file, "not json");
    GetServer().Inject({.path = "/auth/v3/users/actions/facebook/login", .status = 401});
    ExpectLogged("Login with Facebook on VN Server failure");
    Start();
    StepToLobbyWithoutFailure();
    EXPECT_NE(PlayerOnServer().id, account);
    EXPECT_TRUE(VNApp::Auth()->IsAnonymous());
    EXPECT_FALSE(VNApp::Login()->IsLoggedIntoSocial());
    EXPECT_EQ(CountLogged("so the player goes on as a new guest"), 1);
    // A further restart must keep the guest and not try to return to the social account.
    RestartToLobby();
    EXPECT_TRUE(VNApp::Auth()->IsAnonymous());
}

TEST_F(StartFlow, ATokenWhoseAnswerCameLongAfterItWasIssuedIsRenewedAgain)
{
    StepToLobby();
    Stop();
    SkipTime(std::chrono::hours(24));

    // The game sleeps while its renewal is on its way, and wakes to a token that the server issued hours ago.
    GetServer().Inject(
        {.path = "/identity/v1/game/refresh", .kind = Fault::Kind::Delay, .delay = std::chrono::seconds(5)});
    Start();
    // The clock may jump only once the renewal is on its way; a jump before that would just make
    // the stored token older.
    StepUntil([&] { return CountRequests("/identity/v1/game/refresh") == 1; });
    SkipTime(std::chrono::hours(2));
    StepToLobby();
    // The first token had run out by the time it arrived, so it takes a second renewal to reach
    // the lobby.
    EXPECT_EQ(CountRequests("/identity/v1/game/refresh"), 2u);
}

TEST_F(StartFlow, AStartRenewsATokenOnlyWhenItsLifeIsAlmostOverHoweverLongItLasts)
{
    for (const std::chrono::seconds lifetime :
         {std::chrono::seconds(60), std::chrono::seconds(300), std::chrono::seconds(3600)}) {
        SCOPED_TRACE(lifetime.count());
        GetServer().GetSwitches().idTokenLifetime = lifetime;
        // A folder inside the last one holds no stored user, so each lifetime begins with a new
        // player. The path grows with each round.
        options.dataFolder /= "next";
        // The first pass signs in a new player, the second finds that player stored.
        for (const bool isFirst : {true, false}) {
            Start();
            // Cleared after Start, so the counts below belong to this run alone.
            GetServer().ClearRequests();
            const DateTime begun = Time::UtcNow();
            StepToLobby();
            const std::size_t renewals = CountRequests("/identity/v1/game/refresh");
            // A stored user has no id token, so a later start renews once first.
            const auto expected = (isFirst ? 0 : 1) + (Time::UtcNow() - begun) / (lifetime * 3 / 4);
            // A token is renewed after three quarters of its life. With a lifetime of 60 that is
            // every 45 seconds, so a start that takes 100 seconds needs 100 / 45 = 2 renewals, the
            // remainder dropped, and a stored player one more.
            EXPECT_EQ(renewals, std::size_t(expected)) << isFirst;
            // The path "/" takes in the other requests as well. More than ten of them show that
            // the token was used many times between renewals.
            EXPECT_GT(CountRequests("/") - renewals, 10u) << isFirst;
        }
    }
}

TEST_F(StartFlow, ARenewalThatFailsForAMomentIsTriedAgainAndATokenThatCannotBeSentFailsOnlyOnce)
{
    StepToLobby();
    const std::string id = PlayerOnServer().id;
    // Fills in the path, so the calls below need to name just the kind of failure.
    const auto renewal = [](Fault fault) {
        fault.path = "/identity/v1/game/refresh";
        return fault;
    };
    // Two hours are more than the token lasts, so the start has to renew it, and the fault is in
    // place before that request is sent.
    const auto restartWith = [&](const Fault& fault) {
        Stop();
        SkipTime(std::chrono::hours(2));
        GetServer().Inject(fault);
        Start();
    };
    for (const Fault& fault : {renewal({.status = 503}), renewal({.kind = Fault::Kind::Silence})}) {
        SCOPED_TRACE(fmt::format("{} {}", int(fault.kind), fault.status));
        restartWith(fault);
        StepToLobbyWithoutFailure();
        EXPECT_EQ(PlayerOnServer().id, id);
    }

    // Such a token is not kept, so the next request renews it again.
    const std::string unsendable = ToText({{"userId", id},
                                           {"anonymous", true},
                                           {"idToken", "token\r\nX-Injected: 1"},
                                           {"expiresIn", 3600},
                                           {"refreshToken", "refresh"}});
    // The answer is well formed, but its idToken contains a line break, which an HTTP header value
    // cannot hold. The renewal succeeds and the request that needs the token still cannot go out.
    restartWith(renewal({.status = 200, .body = unsendable}));
    StepToStartFlow();
    StepUntilShown("failurePanel");
    ExpectLogged("The identity service gave a token that cannot be sent");
    ExpectLogged("The request was not sent, for want of an identity token");
    Tap("retryButton");
    StepToLobby();
    EXPECT_EQ(PlayerOnServer().id, id);
    // Each of the three faults costs two renewals, the spoilt one and the one that works.
    EXPECT_EQ(CountRequests("/identity/v1/game/refresh"), 2u + 2u + 2u);
}

TEST_F(StartFlow, StoredValuesOfTheWrongTypeAreLoggedAndStartUpGoesOn)
{
    StepToLobby();
    Stop();
    {
        // The inner block closes the database before the game is started and opens the same file.
        SQLite::Database prefs((options.dataFolder / "VNDatabase.db").string(), SQLite::OPEN_READWRITE);
        // exec returns the number of changed rows, so this also checks that the first run stored
        // at least nine preferences. Otherwise there would be little to spoil.
        EXPECT_GE(prefs.exec("UPDATE VNUserPrefs SET data = '[1]'"), 9);
        // These keys may not have been stored by the first run, so the update alone might miss
        // them.
        prefs.exec("INSERT OR REPLACE INTO VNUserPrefs VALUES ('lastShownNewsVersion', '[1]', 'System.Single'), "
                   "('ShouldRetryClaimAdReward', '[1]', 'System.Boolean'), ('newRank', '[1]', 'System.Int32')");
        prefs.exec("INSERT OR REPLACE INTO VNObjectToDisk VALUES ('_VN_PrivacyPolicyConsentState', '{'), "
                   "('_VNRealWorldClocks', '{'), ('_MediatorInfoState', '[1]')");
    }
    Start();
    StepToLobby();
    // The comma after the key is part of the search, so a key does not match a longer one that
    // begins the same way.
    const auto countLogged = [this](const char* key) { return CountLogged(fmt::format("The preference {},", key)); };
    // Start-up stores these again, as it does when they are unset.
    const char* mended[]{"VNFixVersion",    "GameFixVersion",  "vn_creation_date",
                         "notFirstSession", "LAST_DAY_PLAYED", "localNotification_firstSessionDt"};
    // Nothing rewrites these, so they stay for a build that may read them, reported once each.
    const char* kept[]{"musicToggle", "lastShownNewsVersion", "ShouldRetryClaimAdReward", "newRank"};
    const char* keptObjects[]{"The stored object _VN_PrivacyPolicyConsentState cannot be read",
                              "The stored object _VNRealWorldClocks cannot be read",
                              "The show history _MediatorInfoState holds records that cannot be read"};

    RestartToLobby();
    // The spans let one loop take arrays of six and four keys. The count is taken after two
    // starts: a mended value that had not been stored again could be reported a second time.
    for (const auto& keys : {std::span<const char* const>(mended), std::span<const char* const>(kept)}) {
        for (const char* key : keys)
            EXPECT_EQ(countLogged(key), 1) << key;
    }
    for (const char* line : keptObjects)
        EXPECT_EQ(CountLogged(line), 1) << line;
    // The unreadable value is still in the database as it was written, not replaced by a default.
    EXPECT_EQ(VNCore::LibraryDatabase::Instance().LoadById<VNCore::VNUserPrefs>("newRank")->data, "[1]");
}

TEST_F(StartFlow, EveryStepOutlastsABusyServer)
{
    // These two failures hit posts to the profile, and the loop below adds two for any request to
    // it, so reading and storing are both put to the test.
    GetServer().Inject({.path = "/profile", .count = 2, .status = 503, .method = "POST"});
    for (const char* path : {"/anonymous", "/profile", "/configs", "/v1/me"})
        GetServer().Inject({.path = path, .count = 2, .status = 503});

    StepToLobby();
    // Repeated sign-ins must not leave a second player behind.
    EXPECT_EQ(GetServer().PlayerIds().size(), 1u);
    EXPECT_NE(PlayerOnServer().profile.alias, "");
}

// Such a request would be refused again however often it were sent: the start ends at once, with the reason.
TEST_F(StartFlow, ARequestRefusedBeforeItLeavesEndsTheStartOnceAndSaysWhy)
{
    // Counts lines of kind Error and above, relying on the order of the LogKind values.
    const auto problemsLogged = [this](const std::string& text) {
        return std::ranges::count_if(Logs(), [&](const LogLine& line) {
            return line.kind >= LogKind::Error && line.text.find(text) != std::string::npos;
        });
    };
    // Runs one refused start. prepare is called after the catalogue requests have been counted and
    // before the start flow is entered, so its settings apply to the requests that follow.
    const auto startRefused = [&](const std::string& reason, const std::function<void()>& prepare) {
        SCOPED_TRACE(reason);
        ExpectLogged(reason);
        const std::size_t booksAsked = CountRequests("/catalog");
        prepare();
        StepToStartFlow();
        StepUntilShown("failurePanel");
        // The number of reports is taken when the panel appears and again 20 seconds later. An
        // unchanged number shows that the request was not tried again.
        const auto logged = problemsLogged(reason);
        StepFor(20);
        EXPECT_GE(logged, 1);
        EXPECT_EQ(problemsLogged(reason), logged);
        EXPECT_EQ(std::ranges::count_if(Logs(), [](const LogLine& line) { return line.text.empty(); }), 0);
        // This is a failure with a retry button, not a lost connection, so the popup for the
        // latter must stay away.
        EXPECT_FALSE(FindVisible("disconnectPopup"));
        EXPECT_TRUE(FindVisible("failurePanel"));
        EXPECT_EQ(CountRequests("/catalog"), booksAsked);
    };
    // Points one service at a plain HTTP address on another host, which the client refuses to
    // call. The host name is captured as a pointer, which is fine for the literals passed here.
    const auto offLoopback = [](const char* host) {
        return [host] { Settings::Override({{"hosts", {{host, "http://example.invalid"}}}}); };
    };

    // A new player's sign-in and first profile, then a returning player's profile.
    const std::string reason = "The address is not an HTTPS address";
    startRefused(reason, offLoopback("identity"));
    Start();
    startRefused(reason, offLoopback("gameServices"));
    // The lobby can be reached again after Start, so the changed host does not carry over to the
    // next run. This run also creates the profile that makes the player a returning one.
    Start();
    StepToLobby();
    Start();
    startRefused(reason, offLoopback("gameServices"));

    // A user id that cannot be one segment of the address of the player's book.
    for (const char* id : {".", ".."}) {
        Stop();
        const auto file = options.dataFolder / "identity-game.json";
        Json stored = ParseJson(Files::Read(file, 1 << 20).value()).value();
        // As a path segment, "." or ".." would be resolved away and change which address is asked
        // for, so the request has to be refused.
        stored["userId"] = id;
        Files::Write(file, ToText(stored));
        Start();
        // Nothing is left to prepare, as the id was written to the file before Start.
        startRefused("The address has a dot segment", [] {});
    }
}

TEST_F(StartFlow, ARestoredSaveBringsNewServicesAndTheSamePlayer)
{
    StepToLobby();
    const auto router = GameServices::GetService<RouterService>();
    // Loads the save it has just made: the contents are the same, but loading still has to rebuild
    // the game.
    VNApp::LocalSave()->Load(VNApp::LocalSave()->Save());
    // The old lobby has to go first, or StepToLobby could take it for the new one.
    StepUntilGone("LobbyUI");
    StepToLobby();

    EXPECT_NE(GameServices::GetService<RouterService>(), router);
    EXPECT_EQ(GetServer().PlayerIds().size(), 1u);
    // The controller of the time before the load must not live on beside the new one.
    EXPECT_EQ(FindAll<AppController>().size(), 1u);
}

TEST_F(StartFlow, ALostProfileIsCreatedAgain)
{
    StepToLobby();
    // The player stays on the server with an empty profile, so the sign-in still holds and just
    // the profile is missing.
    EditPlayer([](Server::Player& player) { player.profile = {}; });
    OpenRouter(RoutingSource::ResultSend);
    StepUntilShown("disconnectPopup");
    StepToLobby();
    EXPECT_NE(PlayerOnServer().profile.alias, "");
}

TEST_F(StartFlow, AnUnreadablePawnShopIsAskedForAgainAfterGrowingPauses)
{
    GetServer().Inject({.path = "/pawn", .count = Fault::Always, .status = 200, .body = "<html>"});
    StepToStartFlow();
    StepUntil([this] { return CountRequests("/pawn") > 0; });
    // The requests fall at 0, 0.5, 1.5 and 3.5 seconds, so all four are within these 4 seconds.
    StepFor(4);
    // Asked at once, then after 0.5, 1 and 2 seconds.
    EXPECT_EQ(CountRequests("/pawn"), 4u);

    // The fault has no end of its own, so it must be taken away before the lobby can be reached.
    GetServer().ClearFaults();
    StepToLobby();
}

TEST_F(StartFlow, AConfigurationWithoutTheGameConstantsIsDownloadedAgainOnRetry)
{
    ExpectLogged("The configuration lacks");
    // The answer is valid JSON and arrives with success, but holds none of the constants. It is
    // given once, so the retry gets the real configuration: two requests in all.
    GetServer().Inject({.path = "/lockerfray/v1/configs", .status = 200, .body = R"({"currencies":[]})"});
    StepToStartFlow();
    StepUntilShown("failurePanel");
    Tap("retryButton");
    StepToLobby();
    EXPECT_EQ(CountRequests("/lockerfray/v1/configs"), 2u);
    EXPECT_NO_THROW(Await(GameServices::GetService<IConfigDownloader>()->GetGameConfig()));
}

TEST_F(StartFlow, ARequiredUpdateLeadsOnlyToTheStore)
{
    std::vector<std::string> opened;
    Device::UrlOpened().Add([&](const std::string& url) { opened.push_back(url); });
    // Switched on before the first step, so the very first start meets it.
    GetServer().GetSwitches().requireUpdate = true;

    Tap("updateButton");
    EXPECT_THAT(opened, ElementsAre(testing::StartsWith("https://play.google.com/")));
    EXPECT_FALSE(FindVisible("loadingIndicator"));

    // From here on just the waiting is measured: in 10 seconds behind the popup, nothing may be
    // asked of this service.
    GetServer().ClearRequests();
    StepFor(10);
    EXPECT_EQ(CountRequests("/lockerfray/"), 0u);
    EXPECT_TRUE(FindVisible("updatePopup"));
}

TEST_F(StartFlow, MaintenanceHoldsThePlayerUntilARetryFindsItOver)
{
    Server::Switches& switches = GetServer().GetSwitches();
    // Waits for the popup to go after the tap; otherwise the next wait for maintenancePopup could
    // be met by the one still on the screen.
    const auto retry = [this] {
        Tap("retryButton");
        StepUntilGone("PopupUI");
    };

    switches.maintenance = true;
    StepToStartFlow();
    StepUntilShown("maintenancePopup");

    switches.maintenance = false;
    // Maintenance is now announced by the configuration instead, and that alone must hold the
    // player too.
    switches.maintenanceInConfig = true;
    retry();
    StepUntilShown("maintenancePopup");

    switches.maintenanceInConfig = false;
    retry();
    StepToLobby();
}

TEST_F(StartFlow, AStopThatComesDuringAnOpeningIsNotLost)
{
    StepToLobby();
    OpenRouter(RoutingSource::Disconnected);
    OpenRouter(RoutingSource::ResultSend);
    // Both signals are sent without a step in between, so they arrive while the router is still
    // being opened.
    GameServices::GetService<SignalDispatcher>()->Dispatch<RequiredUpdateSignal>();
    GameServices::GetService<SignalDispatcher>()->Dispatch<ServerMaintenanceSignal>();

    StepFor(10);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("GameFlowRouter", "PopupUI"));
    // Of the four reasons given, the required update must win, and the popup for a lost connection
    // must not cover it.
    EXPECT_TRUE(FindVisible("updatePopup"));
    EXPECT_FALSE(FindVisible("disconnectPopup"));
    EXPECT_EQ(CountLogged("Multiple requests to open router"), 2);
}

TEST_F(StartFlow, AnOlderFlowNeverLoadsASceneOverANewerOne)
{
    GetServer().Inject({.path = "/configs", .kind = Fault::Kind::Delay, .delay = std::chrono::seconds(3)});
    StepToStartFlow();
    // The older flow has to be waiting for its configuration before the newer one begins.
    StepUntil([this] { return CountRequests("/configs") == 1; });

    OpenRouter(RoutingSource::ServerMaintenance);
    // Ten seconds outlast the delay of three, so the older flow has had its answer and the chance
    // to load its scene.
    StepFor(10);
    EXPECT_TRUE(FindVisible("maintenancePopup"));
}

TEST_F(StartFlow, AnUndeliveredVideoRewardIsClaimedOnceOrGivenUp)
{
    StepToLobby();
    const int money = PlayerOnServer().currencies.softCurrency;
    // Claims a reward while the server refuses the first count claims, then returns the number of
    // claims sent. The reload at the end gives a claim that is still pending another chance to go
    // out, which would raise the number.
    const auto claimAgainst = [this](int status, int count) {
        GetServer().ClearRequests();
        GetServer().Inject({.path = "/ads/rewarded", .count = count, .status = status});
        Await(GameServices::GetService<GameApiClient>()->ClaimVideoAdReward());
        StepUntilScene("GameFlowRouter");
        StepToLobby();
        ReloadLobby();
        return CountRequests("/ads/rewarded");
    };

    // After two refusals with 403 the reward is given up: no third claim is sent and the money is
    // unchanged.
    EXPECT_EQ(claimAgainst(403, 2), 2u);
    EXPECT_EQ(PlayerOnServer().currencies.softCurrency, money);
    // With 503 the claim stays alive: five refused and the sixth accepted, and no seventh after
    // the reload, which could pay twice.
    EXPECT_EQ(claimAgainst(503, 5), 6u);
    EXPECT_GT(PlayerOnServer().currencies.softCurrency, money);
}

struct MalformedAnswers : StartFlow, testing::WithParamInterface<const char*> {
    void TearDown() override
    {
        // Whoever could not use an answer may have left its error to the log.
        std::erase_if(logs, [](const LogLine& line) { return line.kind == LogKind::Exception; });
        StartFlow::TearDown();
    }
};

TEST_P(MalformedAnswers, AreLoggedAndLeaveAWayOn)
{
    // Valid JSON with familiar field names but values of the wrong type, such as a list for the
    // alias and a word for the rank.
    const std::string wronglyTyped =
        R"({"alias": [], "currencies": {"rank": "high"}, "storage": 3, "items": [{"id": {}}]})";
    const auto countErrors = [this] {
        return std::ranges::count_if(Logs(), [](const LogLine& line) { return line.kind >= LogKind::Error; });
    };

    StepToLobby();
    // Three degrees of damage: no JSON at all, JSON of the wrong shape, and an object whose values
    // have the wrong types.
    for (const std::string& body : {std::string("<html>"), std::string("[[7]]"), wronglyTyped}) {
        // Counted anew for each body, so every one of them has to add an error of its own.
        const auto errorsBefore = countErrors();
        GetServer().Inject({.path = GetParam(), .count = Fault::Always, .status = 200, .body = body});
        OpenRouter(RoutingSource::Initialization);
        StepFor(2);
        EXPECT_GT(countErrors(), errorsBefore) << body;

        GetServer().ClearFaults();
        // Whether the panel appears depends on the service and the body, so the retry is tapped
        // only if it is there. Either way the lobby must be reached again.
        if (FindVisible("failurePanel"))
            Tap("retryButton");
        StepToLobby();
    }
}

// Runs the test once for each of the three paths.
INSTANTIATE_TEST_SUITE_P(StartFlow, MalformedAnswers, testing::Values("/profile", "/configs", "/v1/me"));

} // namespace
} // namespace Zarvex

/*
 * Plays through the lobby in a game harness, tapping items by name and stepping until scenes or
 * panels change. Faults injected into the harness's server, or into the loading of scene files,
 * make joins and reads fail. The outcome is read from the requests that reached the server, the
 * recorded analytics, the log and the loaded scenes. The fixture brings each test to the lobby
 * first.
 */
#include "game/shell/lobby/LobbyController.h"

#include "engine/app/Application.h"
#include "engine/testing/gtest/EngineTest.h"
#include "framework/signals/WaitForSignal.h"
#include "framework/storage/VNPlayerPrefs.h"
#include "game/auction/room/AuctionConnectionService.h"
#include "game/core/config/ConfigDownloader.h"
#include "game/core/onboarding/OnboardingDAO.h"
#include "game/core/player/CurrencyModel.h"
#include "game/core/player/PlayerPrefsConstants.h"
#include "game/economy/pawnshop/IPawnShopModel.h"
#include "tests/harness/game/GameHarness.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>

namespace Zarvex {
namespace {

class Lobby : public HarnessTest<GameHarness> {
protected:
    void SetUp() override
    {
        HarnessTest::SetUp();
        StepToLobby();
    }

    std::size_t SeatRequests() { return GetServer().Requests("request-room").size(); }
};

TEST_F(Lobby, ThreeFailedJoinsGiveTheScreenBackAndTheNextPressStartsAnew)
{
    // Four faults cover the three attempts of the first join and the first attempt of the second.
    // That one succeeds on its next try, so the requests add up to 3 + 2 = 5.
    GetServer().Inject({.path = "request-room", .count = 4, .status = 503});
    Tap("playButton");
    Tap("cityPlayButton");
    // Asking again while a join is under way must not start another; the count of three requests
    // below would show it.
    LobbyController::GetInstance()->InitAuction("City01", false);
    EXPECT_FALSE(CanTap("auctionButton"));
    StepUntil([&] { return !FindVisible("loadingGamePanel"); }, 5);
    EXPECT_EQ(SeatRequests(), 3u);
    EXPECT_EQ(RecordedAnalytics::Events("match_failed_to_connect").size(), 3u);

    Tap("cityPlayButton");
    StepUntilScene("GameScene", 5);
    EXPECT_EQ(SeatRequests(), 5u);
    // Only the join that got through is reported as a match request, not the failed ones.
    EXPECT_EQ(RecordedAnalytics::Events("match_request").size(), 1u);
}

TEST_F(Lobby, AnUnusableSeatAnswerIsLoggedAndGivesTheScreenBack)
{
    const auto countErrors = [this] {
        return std::ranges::count_if(Logs(), [](const LogLine& line) { return line.kind >= LogKind::Error; });
    };
    Tap("playButton");
    // The first body is not JSON, the second is JSON of another shape, and the third has named
    // fields with values of unfitting types.
    for (const char* body : {"<html>", "[[7]]", R"({"reservation": 5, "host": {"ip": [], "port": "near"}})"}) {
        SCOPED_TRACE(body);
        // The fault stays in place, so a retry meets the same answer.
        GetServer().Inject({.path = "request-room", .count = Server::Fault::Always, .status = 200, .body = body});
        // Taken anew for each body, so errors from the earlier ones do not count.
        const auto errorsBefore = countErrors();
        Tap("cityPlayButton");
        StepUntil([&] { return !FindVisible("loadingGamePanel"); }, 5);
        // Three is the number of attempts in a join, so each can leave an error.
        EXPECT_GE(countErrors() - errorsBefore, 3);
        EXPECT_TRUE(CanTap("cityPlayButton"));
        GetServer().ClearFaults();
    }

    Tap("cityPlayButton");
    StepUntilScene("GameScene", 5);
}

TEST_F(Lobby, AJoinWhoseAuctionSceneCannotBeLoadedIsAFailedAttemptThatGivesItsSeatBack)
{
    // The auction's scene file goes missing.
    struct WithoutTheAuctionScene : QQmlAbstractUrlInterceptor {
        QUrl intercept(const QUrl& url, DataType) override
        {
            return url.fileName() == "GameScene.qml" ? QUrl("qrc:/missing/GameScene.qml") : url;
        }
    } breaker;
    // The interceptor lives on this test's stack, so it has to be removed before the test ends.
    QQmlEngine& qml = Application::Current().Qml();
    qml.addUrlInterceptor(&breaker);
    ExpectLogged("missing/GameScene.qml");

    LobbyController::GetInstance()->InitAuction("City01", false);
    // The panel must be seen first, or the wait for its absence could be over before the join has
    // begun.
    StepUntil([&] { return bool(FindVisible("loadingGamePanel")); }, 1);
    StepUntil([&] { return !FindVisible("loadingGamePanel"); }, 10);
    qml.removeUrlInterceptor(&breaker);
    // The seat requests themselves succeed here; it is the scene that fails, and this uses up the
    // three attempts just as a refused request does.
    EXPECT_EQ(SeatRequests(), 3u);
    EXPECT_EQ(RecordedAnalytics::Events("match_failed_to_connect").size(), 3u);
    EXPECT_FALSE(GameServices::GetService<AuctionConnectionService>()->HasActiveAuction());
    EXPECT_TRUE(Scenes::IsLoaded("LobbyUI"));
}

TEST_F(Lobby, AReportThatFailsAfterAJoinStillLeadsToTheAuction)
{
    // A document without cities leaves the match request nothing to describe.
    GetServer().Inject({.path = "/configs", .count = 1, .status = 200, .body = "{}"});
    // Awaited so that the configuration without cities is in place before the join.
    Await(GameServices::GetService<IConfigDownloader>()->DownloadCurrentConfig());

    ExpectLogged("The configuration has no city");
    LobbyController::GetInstance()->InitAuction("City01", false);
    StepUntilScene("GameScene", 5);
    // One request shows that the failed report did not count as a failed join, which would have
    // been tried again.
    EXPECT_EQ(SeatRequests(), 1u);
    EXPECT_TRUE(RecordedAnalytics::Events("match_request").empty());
}

TEST_F(Lobby, SubScreensReplaceEachOtherAndLeaveTheHubOnce)
{
    int departures = 0;
    QObject::connect(LobbyController::GetInstance(), &LobbyController::closeLobby, [&] { ++departures; });
    // KeepWaiting stays true until the signal has been sent.
    const WaitForSignal<OnLobbyCharacterUILoseFocus> charactersLeft(GameServices::GetService<SignalDispatcher>());

    Tap("playButton");
    Tap("chooseCharacterButton");
    Step(3);
    EXPECT_THAT(Scenes::LoadedNames(), testing::ElementsAre("LobbyUI", "CharScreenUI"));
    // Two sub-screens were opened in turn, but the hub itself was left only once.
    EXPECT_EQ(departures, 1);
    EXPECT_TRUE(charactersLeft.KeepWaiting());

    Tap("auctionButton");
    EXPECT_FALSE(charactersLeft.KeepWaiting());
    Tap("playButton");
    EXPECT_EQ(departures, 2);
    // The hub counts once on arrival and once on the return through auctionButton; switching
    // between sub-screens adds nothing.
    EXPECT_EQ(RecordedAnalytics::Events("screen_hub").size(), 2u);
    EXPECT_EQ(RecordedAnalytics::Events("screen_bidders").size(), 1u);
}

TEST_F(Lobby, TheBadgeFollowsTheSalesAndRestsWhileThePawnShopIsOpen)
{
    EXPECT_FALSE(FindVisible("sellBadge"));
    EditPlayer([](Server::Player& player) { player.AddItems({.itemId = "desk_lamp", .quantity = 2}); });
    // The lamps were added on the server's side, so the lobby is loaded again to pick them up.
    ReloadLobby();
    EXPECT_TRUE(FindVisible("sellBadge"));
    EXPECT_EQ(RecordedAnalytics::Events("screen_hub").back(), Json({{"can_sell_items", 1}, {"can_claim_items", 0}}));

    Tap("pawnShopButton");
    // This tap starts a sale that is still running when the shop closes. The sell badge therefore
    // comes back first, and the collect badge follows once the sale has ended.
    Tap("inventoryItem");
    StepFor(3);
    EXPECT_FALSE(FindVisible("sellBadge"));

    // As the pawn shop's close button does.
    Scenes::Remove("PawnShopUI");
    StepFor(0.5);
    // Its controller stays until the hub button or the next opening of the shop.
    EXPECT_THAT(Scenes::LoadedNames(), testing::ElementsAre("LobbyUI", "PawnShopController"));
    EXPECT_TRUE(FindVisible("sellBadge"));

    // The badge waits on UTC time rather than frames, so moving the clock past the sale's end is
    // enough to wake it.
    SkipTime(std::chrono::seconds(20));
    StepFor(0.5);
    EXPECT_TRUE(FindVisible("collectBadge"));
}

TEST_F(Lobby, ThePawnShopsCloseButtonLeavesItWithoutCountingAVisitToTheHub)
{
    const WaitForSignal<OnLobbyPawnShopLoseFocus> shopLeft(GameServices::GetService<SignalDispatcher>());
    Tap("pawnShopButton");
    Tap("closePawnShopButton");
    StepUntilGone("PawnShopUI", 5);
    StepFor(1);
    EXPECT_TRUE(CanTap("playButton"));
    EXPECT_EQ(RecordedAnalytics::Events("screen_hub").size(), 1u);
    // No signal is sent on this way out, which is why the badge also listens for the scene's
    // unloading.
    EXPECT_TRUE(shopLeft.KeepWaiting());

    Tap("auctionButton");
    StepFor(1);
    // The hub button does count as a visit, even with the shop's screen already closed.
    EXPECT_EQ(RecordedAnalytics::Events("screen_hub").size(), 2u);
}

TEST_F(Lobby, APawnShopThatFailsIsOpenAgainAfterTheRouter)
{
    // Raised directly on the model, so no request has to fail for it.
    GameServices::GetService<IPawnShopModel>()->OnRequestFailure.Raise(RequestFailureException(503, ""));
    StepUntilGone("LobbyUI", 5);
    StepUntilScene("PawnShopUI", 30);
}

TEST_F(Lobby, TheOnboardingPopupCountsOnlyOnceClosedAndLeadsToTheNameEditor)
{
    // Without the stored mark the tutorial counts as unseen, which the first check below relies
    // on.
    VNPlayerPrefs::DeleteValue(PlayerPrefsConstants::HAS_SHOWN_TUTORIAL);
    LobbyController::GetInstance()->ShowFirstSessionOnboardingFlow();
    StepFor(1);
    // The pop-up is open by now, but showing it is not enough to finish the onboarding.
    EXPECT_FALSE(OnboardingDAO().HasFinishedOnboarding());

    Tap("closeButton");
    StepUntilScene("EditPlayerNameUI", 5);
    EXPECT_TRUE(OnboardingDAO().HasFinishedOnboarding());
}

TEST_F(Lobby, CurrenciesThatCannotBeReadSendThePlayerThroughTheRouter)
{
    GetServer().Inject({.path = "/me", .count = 5, .status = 503});
    const auto currencies = GameServices::GetService<CurrencyModel>();
    // Dropping the cached value makes the next Get ask the server, where the faults are waiting.
    currencies->InvalidateCache();
    currencies->Get();
    StepUntilGone("LobbyUI", 30);
    StepToLobby();
    // Back in the lobby, the amount shows that the currencies could be read again.
    EXPECT_EQ(TextOf("currencyTxt"), "$1500");
}

} // namespace
} // namespace Zarvex

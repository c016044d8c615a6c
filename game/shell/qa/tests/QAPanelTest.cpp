/*
 * Plays the testers' panel as a tester would, tapping named objects and then checking what is
 * visible, logged, scheduled or recorded on the test server. The caption test needs no running
 * game. The QAPanel fixture walks to the lobby and opens the panel from the debug console, so its
 * tests begin on the first tab. The shortcut's test skips the lobby and awaits RunFromEditor
 * directly.
 */
#include "engine/core/Time.h"
#include "engine/testing/gtest/EngineTest.h"
#include "game/auction/offline/OfflineAuctionController.h"
#include "game/shell/qa/QAPanelsTool.h"
#include "game/shell/qa/QATools.h"
#include "modules/VNApp.h"
#include "modules/identity/IAuthProvider.h"
#include "platform/notifications/LocalNotifications.h"
#include "tests/harness/game/GameHarness.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Zarvex {
namespace {

using namespace testing;

TEST(QAPanelsTool, ATabIsNamedAfterItsToolWithoutTheLeadingQA)
{
    // The edges are a name shorter than the prefix, a name that is nothing but the prefix and so
    // leaves an empty caption, and a run of capitals that must not be split.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"QAServerCheat", "Server Cheat"},
        {"QATimescale", "Timescale"},
        {"QAOngoingFeatures", "Ongoing Features"},
        {"ServerCheat", "Server Cheat"},
        {"Other", "Other"},
        {"Q", "Q"},
        {"QA", ""},
        {"QALocalNotification", "Local Notification"},
        {"QAHTTPTool", "HTTPTool"},
    };
    for (const auto& [name, label] : cases)
        EXPECT_EQ(QAPanelsTool::TabLabel(name), label) << name;
}

class QAPanel : public HarnessTest<GameHarness> {
protected:
    // Set in the constructor so that the option is in place before HarnessTest::SetUp runs.
    QAPanel() { options.settings["build"]["debugTools"] = true; }

    void SetUp() override
    {
        HarnessTest::SetUp();
        StepToLobby();
        Tap("debugUiButton");
        Tap("toolQA");
        // Gives the new panel time to build its tabs before a test looks for them.
        StepFor(0.3);
    }
};

TEST_F(QAPanel, OpensFromTheConsoleWithOneToolShownAtATime)
{
    ASSERT_TRUE(FindVisible("QAPanel"));
    EXPECT_TRUE(FindVisible("QALanguageSelector"));
    for (const char* tab : {"tabLanguageSelector", "tabLocalNotification", "tabOffline", "tabOngoingFeatures",
                            "tabServerCheat", "tabTimescale"})
        EXPECT_TRUE(FindVisible(tab)) << tab;

    Tap("tabServerCheat");
    EXPECT_TRUE(FindVisible("QAServerCheat"));
    EXPECT_FALSE(FindVisible("QALanguageSelector"));
    // The tab that is shown stays on when it is pressed again.
    Tap("tabServerCheat");
    // The second press switches the toggle off, and OnTabChanged puts it back on because no other
    // tab is on.
    EXPECT_TRUE(FindVisible("QAServerCheat"));

    Tap("copyFirebaseId");
    const std::string id = VNApp::Auth()->GetGameUserId();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(TextOf("FirebaseIdLabel"), "FirebaseId: " + id);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), id);

    // The server refuses to sell what nobody owns.
    Tap("forcePawnShopRequestError");
    // The sale travels as a request, so the server's record is read only after some time has
    // passed.
    StepFor(2);
    const auto sales = GetServer().Requests("/pawn/multiple");
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_THAT(sales[0].body, HasSubstr("NonExistingItemID"));
    // The request arrived, as checked above, yet it left no sale on the player.
    EXPECT_TRUE(PlayerOnServer().sales.empty());

    Tap("closeQAPanel");
    StepFor(0.2);
    EXPECT_FALSE(FindVisible("QAPanel"));
    Tap("debugUiButton");
    Tap("toolQA");
    // The earlier choice of tab survives, which shows that Open brought back the same panel; a new
    // one would start on the language selector.
    EXPECT_TRUE(FindVisible("QAServerCheat"));
}

TEST_F(QAPanel, ATestNotificationTakesThePlaceOfTheLastOne)
{
    Tap("tabLocalNotification");
    Tap("schedule10s");
    Step();
    // The schedule is keyed by notification id. Both buttons use id 0, so the second press is
    // expected to overwrite entry "0".
    Json schedule = Platform::LocalNotifications::Schedule();
    EXPECT_EQ(schedule["0"]["title"], "Lockerfray");
    EXPECT_EQ(schedule["0"]["message"], "Test notification from 10s ago");
    // The tool gives its delay in seconds and the platform's schedule holds milliseconds: 10
    // becomes 10,000.
    EXPECT_EQ(schedule["0"]["delayMilliseconds"], 10'000);

    Tap("schedule1min");
    Step();
    schedule = Platform::LocalNotifications::Schedule();
    EXPECT_EQ(schedule["0"]["message"], "Test notification from 60s ago");
    EXPECT_EQ(schedule["0"]["delayMilliseconds"], 60'000);
}

TEST_F(QAPanel, TheTimescaleFollowsTheSliderUntilTheToolIsGone)
{
    Tap("tabTimescale");
    EXPECT_EQ(TextOf("currentValueText"), "Timescale: 1.0");
    Tap("timescaleSlider");
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1.5f);
    EXPECT_EQ(TextOf("currentValueText"), "Timescale: 1.5");

    // Destroyed and not just hidden by another tab, because the scale is reset in OnDestroy; the
    // steps after it let the destruction take effect.
    FindVisible("QATimescale").Destroy();
    Step(2);
    EXPECT_FLOAT_EQ(Engine::Time::Scale(), 1.0f);
}

TEST_F(QAPanel, TheOfflineToolWarnsWithoutAnOfflineAuctionAndDrivesOne)
{
    Tap("tabOffline");
    Tap("auctionPLAY");
    Tap("lotFINISHED");
    Tap("enemyBid0");
    Tap("lotDole2");
    // The auction status and the lot dole log the same warning text, so two of the four taps count
    // here.
    EXPECT_EQ(CountLogged("[OfflineQATool][SetAuctionStatus] No AuctionController found."), 2);
    EXPECT_EQ(CountLogged("[OfflineQATool][DoSetLotStatus] No AuctionController found."), 1);
    EXPECT_EQ(CountLogged("[OfflineQATool][EnemyBid] No AuctionController found."), 1);

    Tap("tabOngoingFeatures");
    Tap("goToOfflineAuction");
    // The auction takes a while to come up, so the test waits for its controller before it asks
    // for the room.
    StepUntil([] { return OfflineAuctionController::GetOfflineInstance() != nullptr; }, 20);
    const auto room = OfflineAuctionController::GetOfflineInstance()->Room();
    Tap("tabOffline");
    Tap("auctionPLAY");
    EXPECT_EQ(room->GetAuctionStatus(), AuctionStatus::PLAY);
    Tap("auctionINSPECT");
    // The status read back is not named like the button: INSPECT arrives as WAITING.
    EXPECT_EQ(room->GetAuctionStatus(), AuctionStatus::WAITING);

    // The current lot's end fills in the next lot's number.
    Tap("lotFINISHED");
    StepFor(0.5);
    // The first lot has index 0, and OnLotFinished adds 1.
    EXPECT_EQ(TextOf("currentLotIndex"), "1");
}

using Shortcut = HarnessTest<GameHarness>;

TEST_F(Shortcut, TheEditorsEntryNamesThePlayerAndGoesStraightIntoAnAuction)
{
    StepToServices();
    Await(AuctionShortcut::RunFromEditor(), 30);
    StepUntilScene("GameScene", 10);
    const std::string id = VNApp::Auth()->GetGameUserId();
    // Read from the server's copy of the player, which proves that the profile was posted with the
    // id gained at sign-in.
    EXPECT_EQ(PlayerOnServer().profile.alias, "Player" + id.substr(0, 6));
    EXPECT_THAT(PlayerOnServer().profile.picture, EndsWith("/pictures/shortcut.png"));
}

} // namespace
} // namespace Zarvex

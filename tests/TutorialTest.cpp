/*
 * Plays the guided first lesson on the real screens and checks the guide's lines, its pointing
 * hand, the player's money and the reported steps. Scripted play goes through Hear, Dismiss and
 * Obey: Hear waits for a line and the other two build on it, so lines must be named in the order
 * the lesson gives them. Longer stretches, such as the first auction and the sales, are shared
 * helpers. Tests that begin later in the lesson store a step and start the game again. A last,
 * seeded test drops the script and presses at random until the lesson is over.
 */
#include "engine/app/Stage.h"
#include "engine/device/Screen.h"
#include "engine/testing/Inspection.h"
#include "engine/testing/gtest/EngineTest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/core/flow/RouterService.h"
#include "game/core/onboarding/OnboardingDAO.h"
#include "game/core/player/CurrencyModel.h"
#include "game/economy/pawnshop/SlotButtonUI.h"
#include "game/tutorial/guide/Guide.h"
#include "tests/harness/game/AuctionHarness.h"

#include <random>

namespace Zarvex {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Empty while the guide is silent.
std::string GuideSays()
{
    // The first guide found speaking decides. Its line comes back as a key such as
    // "TutorialHurry", not as the words on show.
    for (const Guide* guide : FindAll<Guide>()) {
        if (guide->IsSpeaking())
            return guide->Line()->key.toStdString();
    }
    return {};
}

/// Where a label's lines of type lie, which may be much less than its box.
QRectF InkOf(const SceneObject& label)
{
    // Starts as a null rectangle, which adds nothing to a union and intersects nothing, so a label
    // without visible type can never count as covered.
    QRectF ink;
    for (const QQuickItem* child : label.Item()->childItems()) {
        // The text item is matched by class name because Qt keeps its class in a private header.
        // Its rectangle is mapped to the stage so that it can be compared with the hand's.
        if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty())
            ink |= child->mapRectToItem(&Stage::Current(), child->boundingRect());
    }
    return ink;
}

// Holds the vocabulary in which the tests below are written. Line names are given without their
// "Tutorial" prefix, which Hear adds.
struct Tutorial : HarnessTest<AuctionHarness> {
    void Hear(const std::string& line)
    {
        // A fatal assertion leaves only the function it stands in, so after a failure here Dismiss
        // and Obey still carry on with their next step.
        ASSERT_TRUE(TryUntil([&] { return GuideSays() == "Tutorial" + line; }, 60))
            << "The guide says \"" << GuideSays() << "\" and not " << line;
    }

    void Dismiss(const std::string& line)
    {
        Hear(line);
        StepFor(0.7);
        Tap(QPointF(270, 400));
    }

    /// Taps what a line asks for, which must be the only thing that can be tapped, once the hand that points at it has
    /// been seen to leave every text on show readable.
    void Obey(const std::string& line, const std::string& name)
    {
        Hear(line);
        StepFor(0.7);
        // The target may still be moving in or be disabled when the line appears, so this polls
        // every 0.25 s and gives up after a minute on the harness's clock.
        for (const DateTime limit = Now() + 1min; !CanTap(name); StepFor(0.25))
            ASSERT_LT(Now(), limit) << name << " cannot be tapped";
        EXPECT_THAT(TextsUnderTheHand(name), IsEmpty()) << line;

        std::vector<std::string> buttons;
        for (const SceneObject& object : Inspection::VisibleObjects()) {
            if (object.Get<Button>() && Inspection::TapPoint(object))
                buttons.push_back(object.Name());
        }
        // Removes every button of that name, not just one: with four "inventoryItem" buttons on
        // show, all four are allowed. A target that is no Button, such as a prop, was not in the
        // list, and then no button at all may be open to taps.
        std::erase(buttons, name);
        EXPECT_THAT(buttons, IsEmpty()) << line;
        Tap(name);
    }

    /// What the guide's hand covers, over one swing, of the labels on show besides the guide's own words. Screens
    /// below the target's own are left out, since they are covered anyway; over a prop of the yard, every one counts.
    std::set<std::string> TextsUnderTheHand(const std::string& target)
    {
        // Climbs to the ancestor that sits directly on the stage, which stands for the whole
        // screen the item belongs to. A null item yields null.
        const auto sceneOf = [](const QQuickItem* item) {
            while (item && item->parentItem() && item->parentItem() != &Stage::Current())
                item = item->parentItem();
            return item;
        };
        std::set<std::string> covered;
        // Six looks 0.18 s apart follow the hand for about a second, since a single look could
        // miss the moment at which it covers a text. The time passes for the caller too, so Obey
        // taps about a second later than its own wait suggests.
        for (int look = 0; look < 6; ++look, StepFor(0.18)) {
            const SceneObject hand = FindVisible("guideHand");
            // A missing hand yields a non-empty set, so that callers expecting an empty one fail
            // instead of passing for want of a hand.
            if (!hand)
                return {"(there is no hand)"};
            const QQuickItem* speech = FindVisible("guideSpeech").Item();
            const QQuickItem* targetScene = sceneOf(FindVisible(target).Item());
            // A target without an item has no screen of its own, so counting starts with the first
            // object.
            bool isAboveTarget = !targetScene;
            for (const SceneObject& object : Inspection::VisibleObjects()) {
                // Once the target's screen has been met, the flag stays set for the rest of the
                // list. This relies on the objects being listed from back to front.
                isAboveTarget = isAboveTarget || object.Item() == targetScene;
                const std::optional<std::string> text = Inspection::TextOf(object);
                const bool isSpoken = speech && object.Item() && speech->isAncestorOf(object.Item());
                if (isAboveTarget && object.Get<Label>() && text && !text->empty() && !isSpoken &&
                    ScreenRect(hand).intersects(InkOf(object)))
                    covered.insert(*text);
            }
        }
        return covered;
    }

    void StartFirstAuction()
    {
        Dismiss("Welcome");
        Dismiss("Premise");
        Obey("Play", "playButton");
        Dismiss("Goal");
        Dismiss("BuyForLess");
        // This line asks for a gesture and not for a button, so Obey does not fit and its check of
        // the hand is repeated here.
        Hear("Drag");
        StepFor(0.6);
        EXPECT_THAT(TextsUnderTheHand("lockerView"), IsEmpty());
        Drag({150, 400}, {400, 400});
        Obey("Bid", "bidButton");
    }

    // Sells five items: one that is claimed from its slot on its own, then four in a row whose
    // claiming is left to the caller.
    void SellEverything()
    {
        Obey("OpenShop", "pawnShopButton");
        Obey("Sell", "inventoryItem");
        Hear("Claim");
        StepFor(1);
        Obey("Claim", "slot0");
        for (int item = 0; item < 4; ++item)
            Obey("SellAll", "inventoryItem");
    }

    // Starts from the line that sends the player out of the shop and stops in the city with
    // "cityPlayButton" still untapped, so that a test can check its state before going online.
    void LeaveLesson()
    {
        Obey("LeaveShop", "auctionButton");
        Dismiss("Ready");
        EXPECT_TRUE(FindVisible("openChestButton")) << "The chest bar comes in as the tutorial ends";
        Obey("PlayOnline", "playButton");
        StepUntilScene("ProgressionUI", 1);
        Hear("City");
        StepFor(0.7);
        EXPECT_THAT(TextsUnderTheHand("cityPlayButton"), IsEmpty());
    }

    // Waits for the running game's lobby, stores the step and starts anew. It relies on the stored
    // step outliving the start.
    void RestartIn(OnboardingSteps step)
    {
        StepUntilScene("LobbyUI");
        OnboardingDAO().SetCurrentStep(step);
        Start();
    }

    int Money() { return Await(GameServices::GetService<CurrencyModel>()->Require()).SoftCurrency; }

    /// The number of every action reported; an optional one is negative.
    static std::vector<int> Actions()
    {
        std::vector<int> actions;
        // For example, step 8 reported with "optional" set to 1 becomes -8, while a required step
        // 9 stays 9.
        for (const Json& event : RecordedAnalytics::Events("onboarding_step_finished"))
            actions.push_back(event.at("step_number").get<int>() * (event.at("optional") == 1 ? -1 : 1));
        return actions;
    }
};

TEST_F(Tutorial, LeadsANewPlayerIntoAnOnlineAuction)
{
    StartFirstAuction();
    Obey("BidAgain", "bidButton");
    // The button takes no bid without the money for it.
    Hear("NoMoney");
    StepFor(0.7);
    EXPECT_THAT(TextsUnderTheHand("bidButton"), IsEmpty());
    // Taps the spot and not the name, since the button is not expected to accept a tap here.
    Tap(ScreenRect(FindVisible("bidButton")).center());
    Obey("Collect", "rubber_duck");
    // Read before the auction is finished, because Room throws once its scene is gone.
    const int moneyLeft = Room().GetLocalPlayerData().Money;
    const int profit = Room().GetLotProfit(0);
    EXPECT_GT(profit, 0);
    EXPECT_LT(Room().GetLotProfit(1), 0);
    FinishAuction();

    Hear("OpenShop");
    EXPECT_EQ(Money(), moneyLeft);
    // Forgets the requests made so far, so that the count of "/pawn" requests below covers the
    // lesson's sales alone.
    GetServer().ClearRequests();
    SellEverything();
    Obey("Hurry", "hurryAdButton");
    Obey("Hurried", "hurryOkButton");
    Obey("ClaimAll", "claimAllButton");
    Hear("LeaveShop");
    EXPECT_EQ(Money(), 1000 + profit);
    EXPECT_EQ(GetServer().Requests("/pawn").size(), 0u);

    LeaveLesson();
    EXPECT_EQ(Money(), 1000 + profit) << "Going online must not look like a loss or a gift";
    Tap("cityPlayButton");
    StepUntilScene("GameScene");
    TakeTheLead(0);

    EXPECT_THAT(Actions(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 7, -8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19));
    EXPECT_EQ(CountLogged("OfflineItemConfig not found"), 0);
}

// Breaks off each of three stored steps. The first two begin again from their opening line, while
// the third leaves the guide silent and reports nothing more.
TEST_F(Tutorial, ARestartRepeatsTheFirstTwoStepsAndEndsTheThird)
{
    StartFirstAuction();
    Start();
    Hear("Welcome");
    EXPECT_EQ(Money(), 1000);

    RestartIn(OnboardingSteps::PawnShop);
    SellEverything();
    EXPECT_EQ(Money(), 680);
    Start();
    Hear("OpenShop");
    EXPECT_EQ(Money(), 660);

    RestartIn(OnboardingSteps::SecondAuction);
    Hear("Ready");
    const std::vector<int> reported = Actions();
    EXPECT_EQ(reported.back(), 17);
    Start();
    StepUntilScene("LobbyUI");
    // Gives the guide time to speak up. Without the wait, the check for silence could pass before
    // a line had its chance.
    StepFor(2);
    EXPECT_EQ(GuideSays(), "");
    EXPECT_TRUE(CanTap("catalogButton"));
    EXPECT_EQ(Money(), 1500);
    EXPECT_EQ(Actions(), reported);
}

TEST_F(Tutorial, TheFirstSaleKeepsItsPriceInSightAndLeavesNothingToHurryOnceItEnds)
{
    RestartIn(OnboardingSteps::PawnShop);
    Obey("OpenShop", "pawnShopButton");
    Hear("Sell");
    StepFor(1);
    // The prices are among the texts that the hand must leave in sight.
    ASSERT_TRUE(FindVisible("priceTxt"));
    Obey("Sell", "inventoryItem");
    const Button* hurry = FindVisible("hurryAdButton").Get<Button>();
    StepUntil([&] { return hurry->IsInteractable(); }, 5);
    const auto* slot = FindVisible("slot0").Get<SlotButtonUI>();
    // Lets the sale run to its end without a tap. Both pointers were taken earlier, so the shop
    // must stay open throughout the wait.
    StepUntil([&] { return !slot->IsTimerSet(); });
    EXPECT_FALSE(hurry->IsInteractable());
}

TEST_F(Tutorial, TheLessonTakesQuickTapsOnTheItemsBesideTheEmptyPlacesOfThoseSold)
{
    RestartIn(OnboardingSteps::PawnShop);
    Obey("OpenShop", "pawnShopButton");
    Obey("Sell", "inventoryItem");
    Hear("Claim");
    StepFor(1);
    Obey("Claim", "slot0");
    Hear("SellAll");
    StepFor(0.7);

    // A sold item's place stays empty for a while, and each item left keeps its place meanwhile.
    std::vector<QRectF> cells;
    for (const SceneObject& object : Inspection::VisibleObjects()) {
        if (object.Name() == "inventoryItem")
            cells.push_back(ScreenRect(object));
    }
    ASSERT_EQ(cells.size(), 4u);
    for (const QRectF& cell : cells) {
        EXPECT_TRUE(ScreenRect(FindVisible("guideHand")).intersects(cell)) << "The hand points elsewhere";
        Tap(cell.center());
        StepFor(0.3);
    }
    EXPECT_TRUE(TryUntil([] { return GuideSays() == "TutorialHurry"; }, 3)) << "Not every tap sold an item";
}

TEST_F(Tutorial, FinishesWithTheHurrySwitchOff)
{
    // Set before the restart, so that the new start runs with it. Steps 14 and 15, which belong to
    // hurrying, are then missing from the report.
    GetServer().GetSwitches().remoteValues["ABTest_HurryAd"] = "false";
    RestartIn(OnboardingSteps::PawnShop);
    SellEverything();
    Obey("ClaimAll", "claimAllButton");
    LeaveLesson();
    EXPECT_THAT(Actions(), ElementsAre(10, 11, 12, 13, 16, 17, 18, 19));
}

TEST_F(Tutorial, GoesOnWhenTheSalesEndBeforeThePlayerHurriesThem)
{
    RestartIn(OnboardingSteps::PawnShop);
    SellEverything();
    Hear("Hurry");
    // The hurry button is left alone while the clock jumps ahead, so the sales end by themselves
    // and the guide has to move on to claiming.
    SkipTime(10min);
    Obey("ClaimAll", "claimAllButton");
    LeaveLesson();
    EXPECT_THAT(Actions(), ElementsAre(10, 11, 12, 13, 16, 17, 18, 19));
}

TEST_F(Tutorial, GoesOnWithTheLessonOnceAConfigurationThatLacksThePawnShopFiguresIsRetried)
{
    ExpectLogged("The configuration lacks");
    StepUntilScene("LobbyUI");
    OnboardingDAO().SetCurrentStep(OnboardingSteps::PawnShop);
    // The reply has none of the pawn shop's figures. It must not outlast the failed attempt, since
    // the lesson can go on only when the retry gets a full configuration.
    GetServer().Inject({.path = "/lockerfray/v1/configs", .status = 200, .body = R"({"currencies":[]})"});
    GameServices::GetService<RouterService>()->OpenRouter(RoutingSource::Initialization);
    StepUntil([&] { return bool(FindVisible("retryButton")); });
    Tap("retryButton");

    SellEverything();
    Obey("Hurry", "hurryAdButton");
    Obey("Hurried", "hurryOkButton");
    Obey("ClaimAll", "claimAllButton");
    LeaveLesson();
}

TEST_F(Tutorial, ARouteToThePawnShopDoesNotCoverWhatTheGuidePointsAt)
{
    Hear("Welcome");
    GameServices::GetService<RouterService>()->OpenRouter(RoutingSource::PawnShopScreen);
    // Makes sure that the route has taken effect before the first line is dismissed. Otherwise the
    // lesson could reach its Play line before the shop had a chance to get in the way.
    StepUntilGone("LobbyUI");
    Dismiss("Welcome");
    Dismiss("Premise");
    Obey("Play", "playButton");
}

TEST_F(Tutorial, AnUnknownStoredStepStartsNothing)
{
    ExpectLogged("The tutorial has no step 7");
    // The cast stores a number for which the tutorial has no step. It is a stored step, not one of
    // the action numbers in the reports.
    RestartIn(OnboardingSteps(7));
    StepUntilScene("LobbyUI");
    StepFor(2);
    EXPECT_EQ(GuideSays(), "");
    EXPECT_TRUE(CanTap("playButton"));
}

/// Reads nothing, and presses anywhere: at buttons and props whether they are covered or not, and at bare screen.
struct ImpatientPlayer : Tutorial, testing::WithParamInterface<int> {
    // Yields 0 to below - 1, so below must be positive. The generator is seeded with the test's
    // parameter, which ties the draws to the seed.
    int Draw(int below) { return int(random() % unsigned(below)); }

    QPointF SomePointOf(QRectF area)
    {
        // Goes by whole percents from 0 to 99, so the point stays short of the right and bottom
        // edges: in an area 200 wide, a draw of 99 lands at 198.
        return area.topLeft() + QPointF(area.width() * Draw(100) / 100, area.height() * Draw(100) / 100);
    }

    void Fidget()
    {
        const QRectF screen(0, 0, Screen::Width(), Screen::Height());
        // The whole screen is always the first lure, so the list is never empty and bare spots get
        // pressed too.
        std::vector<QRectF> lures{screen};
        for (const SceneObject& object : Inspection::VisibleObjects()) {
            if (object.Get<Button>() || object.Name() == "rubber_duck")
                lures.push_back(ScreenRect(object));
        }

        const auto somewhere = [&] { return SomePointOf(lures[std::size_t(Draw(int(lures.size())))]); };
        // The lures are not gathered again between bursts, so later presses may land where a
        // button used to be.
        for (int burst = 0; burst < 4; ++burst) {
            const QPointF point = somewhere();
            for (int taps = 1 + Draw(3); taps > 0; --taps) {
                Press(point);
                // One press in ten is held for 40 frames, as a long press. The others last 0 to 2
                // frames, so some are released within the frame they began in.
                Step(Draw(10) == 0 ? 40 : Draw(3));
                Release();
                Step(Draw(4));
            }
        }
        if (Draw(4) == 0)
            Drag(somewhere(), SomePointOf(screen));
        if (Draw(40) == 0)
            PressKey(Qt::Key_Escape);
    }

    std::mt19937 random{unsigned(GetParam())};
};

TEST_P(ImpatientPlayer, AlwaysGetsThrough)
{
    // Every third seed plays with the hurry switch off. The short run has seeds 1 to 3, so it
    // covers both settings.
    if (GetParam() % 3 == 0) {
        GetServer().GetSwitches().remoteValues["ABTest_HurryAd"] = "false";
        Start();
    }
    StepUntilScene("LobbyUI");

    const DateTime limit = Now() + 20min;
    while (!Scenes::IsLoaded("ProgressionUI") && Now() < limit)
        Fidget();

    ASSERT_LT(Now(), limit) << "Stuck at \"" << GuideSays() << '"';
    std::vector<int> required = Actions();
    // Optional steps depend on what the random taps hit, and 14 and 15 on the switch and on
    // whether the sales end first, so none of them can be demanded.
    std::erase_if(required, [](int action) { return action < 0 || action == 14 || action == 15; });
    // A second tap on Play can come before the next screen does.
    required.erase(std::ranges::unique(required).begin(), required.end());
    EXPECT_THAT(required, ElementsAre(1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 16, 17, 18, 19));
}

// The end of the range is exclusive, which gives seeds 1 to 3, or 1 to 40 when the variable is
// set.
INSTANTIATE_TEST_SUITE_P(Seeds, ImpatientPlayer,
                         testing::Range(1, qEnvironmentVariableIsSet("LOCKERFRAY_LONG") ? 41 : 4));

} // namespace
} // namespace Zarvex

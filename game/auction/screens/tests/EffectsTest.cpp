/*
 * Checks the money effects, a button's effects and the speed of collecting items. The scene tests
 * share a fixture that loads one scene, then advance game time in steps, so their expectations
 * depend on the time stepped before them. The plain tests at the end call the rules directly with
 * boundary values and need no scene.
 */
#include "engine/animation/Animator.h"
#include "engine/testing/Inspection.h"
#include "engine/testing/gtest/EngineTest.h"
#include "game/auction/screens/collect/ItemInfo.h"
#include "game/auction/screens/money/MoneyStacksCanvasController.h"
#include "game/auction/screens/money/ProfitCounter.h"
#include "game/core/text/Text.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

using testing::ElementsAre;

struct Effects : HarnessTest<GameHarness> {
    void SetUp() override
    {
        Start();
        StepToServices();
        // Awaited, so that a test body can look up the scene's objects at once.
        Await(Scenes::Load("EffectsFixture"));
    }

    /// The visible sign and digits, as a player reads them.
    std::string Reels()
    {
        std::string shown = FindVisible("minus") ? "-" : "";
        for (const char* reel : {"hundreds", "tens", "units"}) {
            const Label* digit = FindVisible(reel).FindChild("digit").Get<Label>();
            // A reel whose digit is not in use adds nothing, so zero reads "0" and not "000".
            shown += digit->IsActive() ? digit->Text() : "";
        }
        return shown;
    }
};

TEST_F(Effects, TheReelsStopOnTheProfitInItsColour)
{
    // One counter runs all the cases, so zero after -25 also proves that the red and the minus
    // sign are cleared. The lowest int has ten digits, too many for three reels, and shows nines.
    const std::tuple<int, const char*, QColor> cases[] = {{-25, "-25", Qt::red},
                                                          {0, "0", Qt::black},
                                                          {407, "407", Qt::green},
                                                          {std::numeric_limits<int>::min(), "-999", Qt::red}};
    for (const auto& [profit, text, colour] : cases) {
        Find<ProfitCounter>()->SetProfit(profit);
        Find<ProfitCounter>()->StartCounter();
        // With the default timings the units stop at 1.25 s, so they still spin here.
        StepFor(1.2);
        EXPECT_EQ(FindVisible("units").Get<Animator>()->CurrentState(), "Spinning");
        // Now at 2 s: by the default timings three reels stop by 1.75 s and the colour follows at
        // 1.85 s.
        StepFor(0.8);
        EXPECT_EQ(Reels(), text);
        EXPECT_EQ(FindVisible("units").FindChild("digit").Get<Label>()->Color(), colour);
    }
}

TEST_F(Effects, ThePileCountsItsAmountUpAndLeavesNothingBehind)
{
    PressKey(Qt::Key_Space);
    StepFor(0.4);
    Find<MoneyStacksCanvasController>()->ResetMoney();
    // Each value that the label takes, with the game time at which it first shows.
    std::vector<std::pair<double, std::string>> shown;
    for (const double end = Time::Now() + 1.2; Time::Now() < end; Step()) {
        const SceneObject label = FindVisible("moneyPileValue");
        const std::optional<std::string> text = label ? Inspection::TextOf(label) : std::nullopt;
        // Frames that repeat the last text are dropped, so each entry marks a change.
        if (text && (shown.empty() || shown.back().second != *text))
            shown.emplace_back(Time::Now(), *text);
    }
    std::vector<std::string> values;
    for (const auto& [time, text] : shown)
        values.push_back(text);
    // A superset check, which lets the label show other texts as well.
    EXPECT_THAT(values, testing::IsSupersetOf({"$ 67", "$ 133", "$ 200", "$ 267", "$ 333", "$ 400", "$ 467", "$ 533",
                                               "$ 600", "$ 667", "$ 733", "$ 800", "$ 867", "$ 933", "$ 1000"}));
    ASSERT_EQ(values.back(), "$ 1000");
    // Fifteen steps a thirtieth of a second apart: the first value to the last takes fourteen of them.
    const auto first = std::ranges::find(shown, "$ 67", &std::pair<double, std::string>::second);
    // The next check dereferences it, so a missing first value must end the test.
    ASSERT_NE(first, shown.end());
    // About 0.467 s, with one frame at 60 a second allowed either way.
    EXPECT_NEAR(shown.back().first - first->first, 14 / 30.0, 1 / 60.0 + 1e-6);
    StepFor(3);
    EXPECT_FALSE(FindVisible("moneyPileValue"));
}

TEST_F(Effects, AButtonsBindingsFlashSelectAndBurst)
{
    Tap("button");
    EXPECT_TRUE(FindVisible("sparks") && FindVisible("burst"));
    EXPECT_EQ(FindVisible("button").Get<Animator>()->CurrentState(), "Selected");
    StepFor(1.1);
    EXPECT_FALSE(FindVisible("sparks") || FindVisible("burst"));
}

TEST(MoneyEffects, StacksAreCountedDealtAndCountedUpByTheirRules)
{
    // 100 and 101 lie either side of a step, and a loss gets no stack.
    for (const auto& [value, stacks] : {std::pair{-5, 0}, {25, 1}, {100, 2}, {101, 3}})
        EXPECT_EQ(MoneyPiles::StacksFor(float(value)), stacks) << value;

    using Place = PilePlace;
    // Targets of 1.33 round to 1 a pile, and the fourth stack wraps to the first.
    EXPECT_THAT(MoneyPiles::Deal(4, {1, 1, 1}).places, ElementsAre(Place{0, 1}, Place{0, 2}, Place{1, 1}, Place{2, 1}));
    // A lone stack goes to the middle pile, not the first.
    EXPECT_THAT(MoneyPiles::Deal(1, {1, 1, 1}).places, ElementsAre(Place{1, 1}));
    EXPECT_EQ(MoneyPiles::Deal(5, {1, 1}).places[2], (Place{0, 3})) << "Targets of 2.5 round to 2, and the fifth wraps";

    EXPECT_THAT(CountUpSteps(1000, 15),
                ElementsAre(67, 133, 200, 267, 333, 400, 467, 533, 600, 667, 733, 800, 867, 933, 1000));
    // The fifteenth step falls a rounding short of 100, so a sixteenth writes it again.
    EXPECT_THAT(CountUpSteps(100, 15), ElementsAre(7, 13, 20, 27, 33, 40, 47, 53, 60, 67, 73, 80, 87, 93, 100, 100));
    EXPECT_THAT(CountUpSteps(5, 2), ElementsAre(2, 5)) << "Halves round to the even neighbour";
    // 3.5 goes up to the even 4, as 2.5 went down to 2.
    EXPECT_THAT(CountUpSteps(7, 2), ElementsAre(4, 7));
    EXPECT_THAT(CountUpSteps(0, 15), testing::IsEmpty());
    EXPECT_THAT(CountUpSteps(-5, 15), testing::IsEmpty());
}

TEST(ItemInfo, DearerItemsAreCollectedMoreSlowly)
{
    ItemInfo info;
    // The first pair makes both values floats, so the comparison is exact; 149.9 and 150 lie
    // either side of a price step.
    for (const auto& [price, speed] : {std::pair{149.9f, 1.5384616f}, {150, 1}, {500, 0.5f}, {1500, 0.33333334f}}) {
        info.price = price;
        EXPECT_EQ(info.GetCollectTimeScale(), speed);
    }
}

} // namespace
} // namespace Zarvex

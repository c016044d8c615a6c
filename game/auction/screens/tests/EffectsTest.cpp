#include "engine/animation/Animator.h"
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
        Await(Scenes::Load("EffectsFixture"));
    }

    /// The visible sign and digits, as a player reads them.
    std::string Reels()
    {
        std::string shown = FindVisible("minus") ? "-" : "";
        for (const char* reel : {"hundreds", "tens", "units"}) {
            const Label* digit = FindVisible(reel).FindChild("digit").Get<Label>();
            shown += digit->IsActive() ? digit->Text() : "";
        }
        return shown;
    }
};

TEST_F(Effects, TheReelsStopOnTheProfitInItsColour)
{
    const std::tuple<int, const char*, QColor> cases[] = {{-25, "-25", Qt::red},
                                                          {0, "0", Qt::black},
                                                          {407, "407", Qt::green},
                                                          {std::numeric_limits<int>::min(), "-999", Qt::red}};
    for (const auto& [profit, text, colour] : cases) {
        Find<ProfitCounter>()->SetProfit(profit);
        Find<ProfitCounter>()->StartCounter();
        StepFor(1.2);
        EXPECT_EQ(FindVisible("units").Get<Animator>()->CurrentState(), "Spinning");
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
    StepFor(1.2);
    EXPECT_EQ(TextOf("moneyPileValue"), "$ 1000");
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
    for (const auto& [value, stacks] : {std::pair{-5, 0}, {25, 1}, {100, 2}, {101, 3}})
        EXPECT_EQ(MoneyPiles::StacksFor(float(value)), stacks) << value;

    using Place = PilePlace;
    EXPECT_THAT(MoneyPiles::Deal(4, {1, 1, 1}).places, ElementsAre(Place{0, 1}, Place{0, 2}, Place{1, 1}, Place{2, 1}));
    EXPECT_THAT(MoneyPiles::Deal(1, {1, 1, 1}).places, ElementsAre(Place{1, 1}));
    EXPECT_EQ(MoneyPiles::Deal(5, {1, 1}).places[2], (Place{0, 3})) << "Targets of 2.5 round to 2, and the fifth wraps";

    EXPECT_EQ(CountUpSteps(1000, 15).size(), 15);
    EXPECT_EQ(CountUpSteps(100, 15).back(), 100);
    EXPECT_THAT(CountUpSteps(5, 2), ElementsAre(2, 5));
}

TEST(ItemInfo, DearerItemsAreCollectedMoreSlowly)
{
    ItemInfo info;
    for (const auto& [price, speed] : {std::pair{149.9f, 1.5384616f}, {150, 1}, {500, 0.5f}, {1500, 0.33333334f}}) {
        info.price = price;
        EXPECT_EQ(info.GetCollectTimeScale(), speed);
    }
}

} // namespace
} // namespace Zarvex

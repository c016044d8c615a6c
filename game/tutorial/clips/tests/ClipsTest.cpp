/*
 * Plays the timeline of ClipsFixture and checks that each hold lets go only on its own input. The
 * timeline rests at 1 for a click, at 2 for a sale of all items and at 3 for a claim of all; the
 * tests send input, let time pass and read where it has come to rest. Analytics events are counted
 * to show that each hold reports once.
 */
#include "engine/animation/Timeline.h"
#include "engine/testing/gtest/EngineTest.h"
#include "game/core/player/CurrencyModel.h"
#include "game/economy/pawnshop/PawnShopSignals.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

struct TutorialClips : HarnessTest<GameHarness> {
    void SetUp() override
    {
        Start();
        StepToServices();
        Await(Scenes::Load("ClipsFixture"));
    }

    /// Where the timeline has come to rest.
    double HeldAt()
    {
        StepFor(2);
        return Find<Timeline>()->CurrentTime();
    }

    void ClickWithinOneFrame()
    {
        Press({300, 500});
        Release();
    }

    template <class T>
    void Dispatch(const T& signal)
    {
        GameServices::GetService<SignalDispatcher>()->Dispatch(signal);
    }

    std::size_t Reports() { return RecordedAnalytics::Events("onboarding_step_finished").size(); }
};

TEST_F(TutorialClips, EachHoldEndsOnlyWithWhatItWaitsFor)
{
    EXPECT_FALSE(CanTap("blocked"));
    EXPECT_EQ(HeldAt(), 1);
    EXPECT_FALSE(CanTap("blocked"));
    ClickWithinOneFrame();
    EXPECT_EQ(HeldAt(), 2);
    EXPECT_TRUE(CanTap("blocked"));

    const auto currencies = GameServices::GetService<CurrencyModel>();
    currencies->SwitchToOfflineDao();
    EXPECT_EQ(Await(currencies->Require()).SoftCurrency, 77);

    Dispatch(OnPawnShopSellItemSignal{.AllRepositoryItems = false});
    EXPECT_EQ(HeldAt(), 2);
    Dispatch(OnPawnShopSellItemSignal{.AllRepositoryItems = true});
    EXPECT_EQ(HeldAt(), 3);

    // The sale hold is over and a single claim is not enough, so the timeline stays at 3 and
    // neither signal adds a report.
    Dispatch(OnPawnShopSellItemSignal{.AllRepositoryItems = true});
    Dispatch(OnPawnShopClaimItemSignal{.ClaimAll = false});
    EXPECT_EQ(HeldAt(), 3);
    Dispatch(OnPawnShopClaimItemSignal{.ClaimAll = true});
    EXPECT_GT(HeldAt(), 3);
    EXPECT_EQ(Reports(), 3u);
}

TEST_F(TutorialClips, AClipOfAStoppedRunHearsNothing)
{
    HeldAt();
    ClickWithinOneFrame();
    ASSERT_EQ(HeldAt(), 2);

    Find<Timeline>()->Stop();
    Find<Timeline>()->Play();
    ASSERT_EQ(HeldAt(), 1);
    // The stopped run was waiting for this very signal at 2. A listener left over from it would
    // set the shared timeline's speed to 1 and add a second report.
    Dispatch(OnPawnShopSellItemSignal{.AllRepositoryItems = true});
    EXPECT_EQ(HeldAt(), 1);
    EXPECT_EQ(Reports(), 1u);
}

} // namespace
} // namespace Zarvex

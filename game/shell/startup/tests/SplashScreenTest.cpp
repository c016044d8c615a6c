/*
 * Checks that a later report of progress takes over from an earlier one.
 */
#include "game/shell/startup/SplashScreen.h"

#include "engine/testing/gtest/EngineTest.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

using Splash = HarnessTest<GameHarness>;

TEST_F(Splash, TheBarEndsAtTheLatestProgress)
{
    StepUntilScene("Bootstrap");
    Find<SplashScreen>()->ShowProgress(0.2f);
    Step();
    Find<SplashScreen>()->ShowProgress(0.9f);
    // One second is ten times the glide of 0.1 seconds, so the bar has come to rest when it is
    // read.
    StepFor(1);
    EXPECT_FLOAT_EQ(FindVisible("progressBar").Get<Slider>()->Value(), 0.9f);
}

} // namespace
} // namespace Zarvex

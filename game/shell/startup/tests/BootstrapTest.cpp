#include "engine/testing/gtest/EngineTest.h"
#include "engine/widgets/Slider.h"
#include "framework/app/VNApp.h"
#include "framework/saves/VNLocalSave.h"
#include "framework/storage/VNPlayerPrefs.h"
#include "game/core/Zarvex.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

using Bootstrap = HarnessTest<GameHarness>;

TEST_F(Bootstrap, TheSplashFollowsTheStartUp)
{
    StepUntil(VNApp::IsInitialized);
    EXPECT_GT(FindVisible("progressBar").Get<Slider>()->Value(), 0.1f);
    EXPECT_EQ(VNPlayerPrefs::Get("GameFixVersion", -1), 0);
}

TEST_F(Bootstrap, RestoringASaveStartsTheGameAgainWithItsData)
{
    StepUntil(VNApp::IsInitialized);
    VNPlayerPrefs::Set("lots", 3);
    const SaveFileInfo save = VNApp::LocalSave()->Save();
    EXPECT_THAT(save.GameInformation, testing::HasSubstr("[ lots, 3 ]\n"));

    VNPlayerPrefs::Set("lots", 4);
    StepFor(0.5);
    VNApp::LocalSave()->Load(save);
    EXPECT_FALSE(VNApp::IsInitialized());
    StepUntil(VNApp::IsInitialized);
    StepFor(0.5);
    EXPECT_EQ(VNPlayerPrefs::Get("lots", 0), 3);
}

} // namespace
} // namespace Zarvex

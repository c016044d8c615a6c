/*
 * Checks that clocks carry on across a restart and that a restored save replaces those in memory.
 */
#include "engine/testing/gtest/EngineTest.h"
#include "framework/clocks/VNRealWorldClocks.h"
#include "framework/storage/LibraryDatabase.h"

namespace VNCore {
namespace {

using Clocks = EngineTest;

TEST_F(Clocks, AClockRunsOnInCyclesWhileTheAppIsClosed)
{
    VNRealWorldClocks::Create()->SetClock("oven", 60);
    SkipTime(std::chrono::seconds(140));
    Start();

    const VNClockInfo oven = VNRealWorldClocks::Create()->GetClock("oven").value();
    EXPECT_NEAR(oven.Progress(), 140.0 / 60, 0.01);
    EXPECT_NEAR(oven.ElapsedCycleTimeInSeconds(), 20, 0.1);
    EXPECT_NEAR(oven.RemainingCycleTimeInSeconds(), 40, 0.1);
}

TEST_F(Clocks, RestoredClocksSurviveTheNextChange)
{
    const auto clocks = VNRealWorldClocks::Create();
    clocks->SetClock("stale", 1);
    const std::string restored =
        R"({"a":{"Id":"a","StartTime":"2020-01-01T00:00:00Z","EndTime":"2020-01-02T00:00:00Z"}})";
    // Writes to the database past the module, which still holds "stale". Without the Initialize
    // below, the next change would store the old map over the restored one.
    LibraryDatabase::Instance().InsertData(VNObjectToDisk{"_VNRealWorldClocks", restored});

    clocks->Initialize();
    clocks->SetClock("brief", 1);
    clocks->RemoveClock("brief");
    // Compares the raw text, so the dates must also come back out in exactly the form they were
    // read in.
    EXPECT_EQ(LibraryDatabase::Instance().LoadById<VNObjectToDisk>("_VNRealWorldClocks")->data, restored);
}

} // namespace
} // namespace VNCore

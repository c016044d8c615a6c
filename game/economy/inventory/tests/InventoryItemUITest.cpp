/*
 * Tests the inventory cell in a fixture scene, for a known item and then an unknown one, and the
 * timer text on its own.
 */
#include "game/economy/inventory/InventoryItemUI.h"

#include "engine/testing/gtest/EngineTest.h"
#include "tests/harness/game/GameHarness.h"

namespace Zarvex {
namespace {

using InventoryCell = HarnessTest<GameHarness>;

TEST_F(InventoryCell, ShowsItsItemReportsTapsAndLeavesForAnUnknownOne)
{
    StepToServices();
    Await(Scenes::Add("InventoryCellFixture"));
    const QPointer cell = Find<InventoryItemUI>();
    InventoryItemUI* tapped = nullptr;
    cell->OnButtonClicked.Add([&](InventoryItemUI* sender) { tapped = sender; });

    Await(cell->Init({.Id = "armchair", .Amount = 1, .State = ItemQualityState::NEW}));
    Tap("inventoryItem");
    EXPECT_EQ(tapped, cell);
    EXPECT_EQ(TextOf("priceTxt"), "$420");
    EXPECT_EQ(TextOf("rarityText"), "Common");
    EXPECT_EQ(cell->Object().FindChild("stars").Property("lit"), 3);

    // Nothing awaits this Init, since the cell goes away during it; after one step the QPointer
    // must read as null.
    cell->Init({.Id = "unheard_of"});
    Step();
    EXPECT_FALSE(cell);
}

TEST(PawnTimerText, ShowsTheLargestUnitAndKeepsWholeDays)
{
    // 59.9 shows that seconds are cut and not rounded, and 90000 / 3600 = 25 that hours never turn
    // into days.
    for (const auto& [seconds, text] :
         {std::pair(0.0, "0s"), {59.9, "59s"}, {600, "10m"}, {5400, "1h"}, {86400, "24h"}, {90000, "25h"}})
        EXPECT_EQ(InventoryItemUI::PawnTimerText(seconds), text);
}

} // namespace
} // namespace Zarvex

/*
 * Pins down the results of the random generator, the lot layout, the packing and the sort. The
 * first two tests compare against fixed numbers, so a change in the order of draws or in the
 * arithmetic shows up as a failure. The other two check rules: where boxes may go, and that
 * sorting agrees with the standard library.
 */
#include "game/auction/yard/LotLayout.h"

#include "game/auction/yard/IntroSort.h"
#include "game/auction/yard/Packing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Zarvex;

// The expected numbers of the first two tests were worked out apart from this code, and must never change:
// bidders with different versions of the game share a room.

TEST(SeededRandom, DrawsTheSameNumbersEverywhere)
{
    // A seed and its negative share a sequence, because only the absolute value is used. The
    // smallest integer is clamped to 2147483647 and draws the same numbers as 0.
    const struct {
        std::int32_t seed, first, hundredth;
    } cases[] = {
        {0, 1559595546, 147143111},
        {42, 1434747710, 714756141},
        {-42, 1434747710, 714756141},
        {2000000000, 224431583, 1309394790},
        {std::numeric_limits<std::int32_t>::min(), 1559595546, 147143111},
    };
    for (const auto& [seed, first, hundredth] : cases) {
        SeededRandom random(seed);
        EXPECT_EQ(random.NextRaw(), first) << seed;
        // One draw came before the loop and 98 are made in it, so the next is the hundredth.
        for (int draw = 2; draw < 100; ++draw)
            random.NextRaw();
        EXPECT_EQ(random.NextRaw(), hundredth) << seed;
    }
}

TEST(LotLayout, ASeedFixesShuffleTurnsAndRowsThroughARepack)
{
    const LayoutRules rules{.floor = {5, 3}, .spacing = {0.2f, 0.4f}, .angleRange = 0.2f};
    const std::vector<Placement> expected{
        {3, 4.194f, 0.800f, -4.808f}, {0, 1.050f, 2.119f, 6.342f},  {4, 3.015f, 0.400f, -16.473f},
        {2, 1.300f, 0.640f, 16.343f}, {1, 4.405f, 2.360f, 12.368f},
    };

    const auto layout = LayOutLot({{2, 0.5f}, {1, 1}, {2.5f, 0.6f}, {1.5f, 1.4f}, {0.6f, 0.6f}}, rules, 7);
    ASSERT_EQ(layout.size(), expected.size());
    for (std::size_t i = 0; i < layout.size(); ++i) {
        EXPECT_EQ(layout[i].prop, expected[i].prop);
        EXPECT_NEAR(layout[i].fromLeft, expected[i].fromLeft, 1e-3);
        EXPECT_NEAR(layout[i].fromBack, expected[i].fromBack, 1e-3);
        EXPECT_NEAR(layout[i].degrees, expected[i].degrees, 1e-3);
    }
    EXPECT_THAT(LayOutLot({}, rules, 7), testing::IsEmpty());
}

TEST(Packing, ABoxNeedsWidthToSpareButMayTakeAllTheDepthAndOneThatFitsNowhereStaysInTheCorner)
{
    const float firstRow = 10 * 1.1f;
    // The first two widths add up to exactly 10, which leaves nothing to spare, so the second box
    // starts a new row at 11. Its height of 5 then uses up the total of 16 exactly.
    std::vector<Packing::Box> boxes{{.Width = 6, .Height = 10}, {.Width = 4, .Height = 5}, {.Width = 1, .Height = 99}};
    SeededRandom random(1);
    Packing::Distribution(10, firstRow + 5, random).Distribute(boxes);

    EXPECT_EQ(boxes[0].Y, 0);
    EXPECT_EQ(boxes[1].Y, firstRow);
    EXPECT_EQ(boxes[2].X + boxes[2].Y, 0);
}

TEST(IntroSort, SortsAtEverySizeAndDepthLimit)
{
    SeededRandom random(3);
    for (const int depthLimit : {0, 1, 12}) {
        for (const std::size_t size : {0, 1, 16, 17, 100}) {
            std::vector<int> values(size);
            // Only 20 different values are possible, so the run of 100 is bound to contain
            // duplicates.
            std::ranges::generate(values, [&] { return random.NextBelow(20); });
            auto expected = values;
            std::ranges::sort(expected);

            IntroSort(std::span(values), depthLimit, std::less());
            EXPECT_EQ(values, expected) << size << " values, limit " << depthLimit;
        }
    }
}

} // namespace

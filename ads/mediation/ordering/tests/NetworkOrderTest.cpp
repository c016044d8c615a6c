/*
 * Checks the order of networks by counting how often each order comes up in many draws. The ids of
 * a draw are joined into one key, so "ACB" means A first and B last.
 */
#include "ads/mediation/ordering/NetworkQueueGenerator.h"
#include "engine/testing/gtest/EngineTest.h"

namespace VNCore {
namespace {

using NetworkOrder = EngineTest;

/// How often each order comes up in 1000 draws. A network is {weight, backfill}.
std::map<std::string, int> CountOrders(const NetworkConfigs& networks)
{
    const NetworkQueueGenerator generator(networks);
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 1000; ++draw)
        ++counts[fmt::format("{}", fmt::join(generator.GetOrder(), ""))];
    return counts;
}

auto About(const std::string& order, int count)
{
    // At odds of three to one, 1000 draws have a standard deviation of about 14, so a margin of 60
    // rarely fails by chance.
    return testing::Pair(order, testing::AllOf(testing::Ge(count - 60), testing::Le(count + 60)));
}

TEST_F(NetworkOrder, TheLotteryPicksTheFirstAndTheBackfillFollowsInAStableOrder)
{
    using testing::ElementsAre;
    constexpr int Most = std::numeric_limits<int>::max();
    // ElementsAre also rejects any order not listed, and the pairs must follow the map's sorted
    // keys.
    EXPECT_THAT(CountOrders({{"A", {3, 1000}}, {"B", {1, 1000}}, {"C", {0, 5}}}),
                ElementsAre(About("ACB", 750), About("BCA", 250)));
    EXPECT_THAT(CountOrders({{"C", {0, 2}}, {"A", {0, 2}}, {"B", {0, 1}}}), ElementsAre(About("BCA", 1000)));
    // A's backfill of -1 keeps it out of the list, so it is missing whenever B wins.
    EXPECT_THAT(CountOrders({{"A", {5, -1}}, {"B", {5, 0}}}), ElementsAre(About("AB", 500), About("B", 500)));
    // The weights add up to one more than an int can hold.
    EXPECT_THAT(CountOrders({{"A", {Most, 1}}, {"B", {1, 1}}}), ElementsAre(About("AB", 1000)));
    EXPECT_THROW(CountOrders({{"A", {0, 0}}}), std::invalid_argument);
}

} // namespace
} // namespace VNCore

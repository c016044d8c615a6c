/*
 * Merges a weighted draw and a sorted backfill list into the order in which networks are asked.
 * The constructor validates the settings and sorts once, so each GetOrder only draws a winner and
 * moves it to the front of a copy.
 */
#include "ads/mediation/ordering/NetworkQueueGenerator.h"

namespace VNCore::Ads::Mediation::Ordering {
namespace {

using Weights = std::vector<std::pair<std::optional<NetworkId>, int>>;

constexpr auto ERROR_INVALID_NETWORK_PATTERN = "Invalid network config. The network {0} must have either positive "
                                               "weight (is was {1}) or positive backfill (it was {2}).";

Weights ValidWeights(const NetworkConfigs& configs)
{
    Weights weights;
    for (const auto& [id, config] : configs) {
        if (config.Weight <= 0 && config.Backfill <= 0)
            throw std::invalid_argument(fmt::format(ERROR_INVALID_NETWORK_PATTERN, id, config.Weight, config.Backfill));
        weights.emplace_back(id, config.Weight);
    }
    return weights;
}

} // namespace

NetworkQueueGenerator::NetworkQueueGenerator(const NetworkConfigs& configsByAdNetwork)
    : networkWeightedRandom(ValidWeights(configsByAdNetwork))
{
    for (const auto& [id, config] : configsByAdNetwork) {
        // Zero counts as backfill here. With weight 5, a backfill of 0 is listed, while one of -1
        // leaves the network out unless it wins the draw.
        if (config.Backfill >= 0)
            backfill.push_back(id);
    }
    std::ranges::stable_sort(backfill, {}, [&](const NetworkId& id) { return configsByAdNetwork.at(id).Backfill; });
}

NetworkQueue NetworkQueueGenerator::GetOrder() const
{
    NetworkQueue order = backfill;
    // With A {3, 1000}, B {1, 1000} and C {0, 5} the backfill is C, A, B. If A wins, it is erased
    // first so that it does not appear twice, giving A, C, B. Without a winner the backfill stands
    // as it is.
    if (const std::optional<NetworkId> winner = networkWeightedRandom.GetItem()) {
        std::erase(order, *winner);
        order.insert(order.begin(), *winner);
    }
    return order;
}

} // namespace VNCore::Ads::Mediation::Ordering

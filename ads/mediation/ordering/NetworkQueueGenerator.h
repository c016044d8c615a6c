#pragma once

#include "ads/mediation/config/AdsConfig.h"
#include "framework/utilities/WeightedRandom.h"

namespace VNCore::Ads::Mediation::Ordering {

using NetworkQueue = std::vector<NetworkId>;

/// Draws the order in which the networks of one location are asked: a lottery's winner, then the backfill.
class NetworkQueueGenerator {
public:
    /// Throws when a network has neither a positive weight nor a positive backfill priority.
    explicit NetworkQueueGenerator(const NetworkConfigs& configsByAdNetwork);

    NetworkQueue GetOrder() const;

private:
    WeightedRandom<std::optional<NetworkId>> networkWeightedRandom;
    NetworkQueue backfill;
};

} // namespace VNCore::Ads::Mediation::Ordering

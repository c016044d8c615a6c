#pragma once

#include "ads/mediation/ordering/INetworkQueueManager.h"

#include <map>

namespace VNCore::Ads::Mediation::Ordering {

/// Draws the orders from one generator for each location. A location that is not configured throws.
class NetworkQueueManager final : public INetworkQueueManager {
public:
    void Init(const LocationConfigs& locationConfig) override;
    NetworkQueue GetNewQueue(const AdLocation& adLocation) override;
    NetworkQueue GetCurrentQueue(const AdLocation& adLocation) override;

private:
    std::map<AdLocation, NetworkQueueGenerator> generatorsByLocation;
    std::map<AdLocation, NetworkQueue> queueByLocation;
};

/// The locations in the order in which they start loading.
std::vector<AdLocation> GetLocationPriority(const LocationConfigs& config);

} // namespace VNCore::Ads::Mediation::Ordering

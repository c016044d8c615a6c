#pragma once

#include "ads/mediation/ordering/NetworkQueueGenerator.h"

#include <map>

namespace VNCore::Ads::Mediation::Ordering {

/// Keeps the order of networks that was last drawn for each location. A location that is not configured throws.
class NetworkQueueManager {
public:
    void Init(const LocationConfigs& locationConfig);

    NetworkQueue GetNewQueue(const AdLocation& adLocation);
    /// Draws only when the location has no order yet.
    NetworkQueue GetCurrentQueue(const AdLocation& adLocation);

private:
    std::map<AdLocation, NetworkQueueGenerator> generatorsByLocation;
    std::map<AdLocation, NetworkQueue> queueByLocation;
};

/// The locations in the order in which they start loading.
std::vector<AdLocation> GetLocationPriority(const LocationConfigs& config);

} // namespace VNCore::Ads::Mediation::Ordering

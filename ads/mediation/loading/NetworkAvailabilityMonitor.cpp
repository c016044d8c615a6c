/*
 * Records for each location the ids of the networks that have an ad ready, and answers both
 * queries from that record alone.
 */
#include "ads/mediation/loading/NetworkAvailabilityMonitor.h"

#include "framework/utilities/Extensions.h"

namespace VNCore::Ads {

bool NetworkAvailabilityMonitor::HasAvailableAd(const AdLocation& actualLocation, const NetworkId& networkId) const
{
    const auto found = availabilityByLocation.find(actualLocation);
    return found != availabilityByLocation.end() && found->second.contains(networkId);
}

bool NetworkAvailabilityMonitor::HasAvailableAd(const AdLocation& actualLocation) const
{
    const auto found = availabilityByLocation.find(actualLocation);
    // A location stays in the map with an empty set after its last network is erased, so finding
    // it is not enough.
    return found != availabilityByLocation.end() && !found->second.empty();
}

void NetworkAvailabilityMonitor::SetAdAvailability(const NetworkId& networkId, const AdLocation& actualLocation,
                                                   bool available)
{
    if (available) {
        // The first report creates the location's entry. A repeated report changes nothing,
        // because the ids form a set.
        availabilityByLocation[actualLocation].insert(networkId);
        Extensions::Log(this, "Network {0} available for placement {1}", networkId, actualLocation);
    } else {
        availabilityByLocation[actualLocation].erase(networkId);
        Extensions::Log(this, "Network {0} is not available for placement {1}", networkId, actualLocation);
    }
}

} // namespace VNCore::Ads

#pragma once

#include "ads/mediation/AdLocation.h"
#include "ads/mediation/NetworkId.h"

#include <map>
#include <set>

namespace VNCore::Ads {

/// Knows which networks have an ad ready at each location.
class NetworkAvailabilityMonitor {
public:
    bool HasAvailableAd(const AdLocation& actualLocation, const NetworkId& networkId) const;
    bool HasAvailableAd(const AdLocation& actualLocation) const;
    void SetAdAvailability(const NetworkId& networkId, const AdLocation& actualLocation, bool available);

private:
    std::map<AdLocation, std::set<NetworkId>> availabilityByLocation;
};

} // namespace VNCore::Ads

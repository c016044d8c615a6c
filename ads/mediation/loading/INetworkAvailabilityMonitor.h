#pragma once

#include "ads/mediation/AdLocation.h"
#include "ads/mediation/NetworkId.h"

namespace VNCore::Ads {

/// Knows which networks have an ad ready at each location.
class INetworkAvailabilityMonitor {
public:
    virtual ~INetworkAvailabilityMonitor() = default;

    virtual bool HasAvailableAd(const AdLocation& actualLocation, const NetworkId& networkId) const = 0;
    virtual bool HasAvailableAd(const AdLocation& actualLocation) const = 0;
    virtual void SetAdAvailability(const NetworkId& networkId, const AdLocation& actualLocation, bool available) = 0;
};

} // namespace VNCore::Ads

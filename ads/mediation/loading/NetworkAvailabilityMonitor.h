#pragma once

#include "ads/mediation/loading/INetworkAvailabilityMonitor.h"

#include <map>
#include <set>

namespace VNCore::Ads {

/// Keeps a set of networks with an ad ready for each location.
class NetworkAvailabilityMonitor final : public INetworkAvailabilityMonitor {
public:
    bool HasAvailableAd(const AdLocation& actualLocation, const NetworkId& networkId) const override;
    bool HasAvailableAd(const AdLocation& actualLocation) const override;
    void SetAdAvailability(const NetworkId& networkId, const AdLocation& actualLocation, bool available) override;

private:
    std::map<AdLocation, std::set<NetworkId>> availabilityByLocation;
};

} // namespace VNCore::Ads

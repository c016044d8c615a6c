#pragma once

#include "ads/mediation/analytics/AdsAnalytics.h"
#include "ads/mediation/config/AdsConfig.h"
#include "ads/mediation/criteria/Criteria.h"
#include "ads/mediation/networks/INetwork.h"

namespace VNCore::Ads::Mediation::Loading {

/// An ad that could be shown now.
struct AvailableAd {
    RankedNetwork rank;
    std::string loadRequestId;
};

/// Keeps every location of one ad type supplied with an ad, so that a show can start at once.
class IPreLoadManager {
public:
    virtual ~IPreLoadManager() = default;

    /// Every network that the configuration lists must be given. Throws on an invalid order or a repeated id.
    virtual void Init(const AdTypeMediationConfig& config, const NetworkList<INetwork>& adNetworks,
                      CriterionList<ILoadAdCriterion> loadAdCriteria) = 0;
    virtual void Shutdown() = 0;

    virtual bool IsConfigured(const AdLocation& adLocation) const = 0;
    /// The ready network that comes first in the location's current order.
    virtual std::optional<AvailableAd> TryGetNetworkWithAvailableAd(const AdLocation& adLocation) = 0;
    /// After a show: loads again wherever it has left no ad.
    virtual void ScheduleLoadAffectedLocation(const AdLocation& adLocation, const INetwork& selectedNetwork) = 0;

    /// A network has gained or lost its ad for a location.
    Event<const AvailabilityChangedEventArgs&> AvailabilityChanged;
};

} // namespace VNCore::Ads::Mediation::Loading

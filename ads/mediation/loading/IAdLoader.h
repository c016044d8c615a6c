#pragma once

#include "ads/mediation/analytics/AdsAnalytics.h"
#include "ads/mediation/config/AdsConfig.h"
#include "ads/mediation/networks/INetwork.h"

namespace VNCore::Ads::Mediation::Loading {

using NetworkLoadRequestedCallback = std::function<void(const RankedNetwork&)>;
using NetworkLoadCompletedCallback = std::function<void(const RankedNetwork&, const AdLoadOutcome&)>;

/// Runs the load attempts of one ad type down an order of networks.
class IAdLoader {
public:
    virtual ~IAdLoader() = default;

    /// Yields the index of the first network that loaded, or fails once none is loading any more.
    virtual Task<int> PrepareAd(const NetworkConfigs& networksConfig, const NetworkList<INetwork>& networkOrder,
                                const AdLocation& adLocation, NetworkLoadRequestedCallback loadRequested,
                                NetworkLoadCompletedCallback loadCompleted) = 0;
    /// Leaves the attempts under way unsettled and deaf to their networks.
    virtual void Shutdown() = 0;
};

} // namespace VNCore::Ads::Mediation::Loading

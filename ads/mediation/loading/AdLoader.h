#pragma once

#include "ads/mediation/analytics/AdsAnalytics.h"
#include "ads/mediation/config/AdsConfig.h"
#include "ads/mediation/networks/INetwork.h"

#include <list>

namespace VNCore::Ads::Mediation::Loading {

using NetworkLoadRequestedCallback = std::function<void(const RankedNetwork&)>;
using NetworkLoadCompletedCallback = std::function<void(const RankedNetwork&, const AdLoadOutcome&)>;

/// Asks networks for an ad one after the other. A slow one keeps loading while the next is asked.
class AdLoader {
public:
    AdLoader();
    ~AdLoader();

    /// Yields the index of the first network that loaded, or fails once none is loading any more.
    Task<int> PrepareAd(const NetworkConfigs& networksConfig, const NetworkList<INetwork>& networkOrder,
                        const AdLocation& adLocation, NetworkLoadRequestedCallback loadRequested,
                        NetworkLoadCompletedCallback loadCompleted);
    /// Leaves the attempts under way unsettled and deaf to their networks.
    void Shutdown();

private:
    class Attempt;

    std::list<Attempt> attempts;
};

} // namespace VNCore::Ads::Mediation::Loading

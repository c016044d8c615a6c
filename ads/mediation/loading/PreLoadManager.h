#pragma once

#include "ads/mediation/loading/AdLoader.h"
#include "ads/mediation/loading/Countdown.h"
#include "ads/mediation/loading/NetworkAvailabilityMonitor.h"
#include "ads/mediation/ordering/NetworkQueueManager.h"

namespace VNCore::Ads::Mediation::Loading {

/// An ad that could be shown now.
struct AvailableAd {
    RankedNetwork rank;
    std::string loadRequestId;
};

/// Keeps every location of one ad type supplied with an ad, so that a show can start at once.
class PreLoadManager : public Owner {
public:
    PreLoadManager(AdType type, std::shared_ptr<IAdsAnalytics> analytics,
                   std::shared_ptr<const IReadOnlyMediatorInfoState> history);

    /// Every network that the configuration lists must be given. Throws on an invalid order or a repeated id.
    void Init(const AdTypeMediationConfig& config, const NetworkList<INetwork>& adNetworks,
              CriterionList<ILoadAdCriterion> loadAdCriteria);
    void Shutdown();

    bool IsConfigured(const AdLocation& adLocation) const { return locations.contains(adLocation); }
    /// The ready network that comes first in the location's current order.
    std::optional<AvailableAd> TryGetNetworkWithAvailableAd(const AdLocation& adLocation);
    /// After a show: loads again wherever it has left no ad.
    void ScheduleLoadAffectedLocation(const AdLocation& adLocation, const INetwork& selectedNetwork);

    Event<const AvailabilityChangedEventArgs&> AvailabilityChanged;

private:
    struct Location {
        Location(const LocationMediationConfig& config, const std::function<void()>& preLoad)
            : networkFilter(config.NetworkFilter), firstLoadTimer(config.TimeToFirstLoad, preLoad),
              loadCutOffTimer(config.LoadCutOffTimer, preLoad)
        {
        }

        NetworkConfigs networkFilter;
        Countdown firstLoadTimer;
        Countdown loadCutOffTimer;
        std::optional<std::string> requestId;
    };

    void RegisterNetwork(const std::shared_ptr<INetwork>& network);
    void PreLoadLocation(const AdLocation& adLocation);
    LoadCriteriaResults CanLoadAdFromLocation(const AdLocation& adLocation) const;
    void PrepareAd(const AdLoad& load);
    void RetryLater(const AdLocation& adLocation);

    AdType adType;
    std::shared_ptr<IAdsAnalytics> adsAnalytics;
    std::shared_ptr<const IReadOnlyMediatorInfoState> mediatorInfoState;
    CriterionList<ILoadAdCriterion> loadCriteria;
    std::map<NetworkId, std::shared_ptr<INetwork>> adNetworksById;
    NetworkAvailabilityMonitor availabilityMonitor;
    NetworkQueueManager networkQueueManager;
    std::vector<AdLocation> locationPriorityQueue;
    std::map<AdLocation, Location> locations;
    AdLoader adLoader;
    bool isShutDown = false;
};

} // namespace VNCore::Ads::Mediation::Loading

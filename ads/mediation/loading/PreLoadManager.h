/*
 * Declares the manager that runs the loads of one ad type: two timers per location trigger them,
 * the loader carries them out and the monitor remembers which ads are ready. These paths meet in
 * the map of locations, which holds each one's network configs, timers and latest request id. Init
 * fills that map, so it has to run before loads or shows.
 */
#pragma once

#include "ads/mediation/criteria/IReadOnlyMediatorInfoState.h"
#include "ads/mediation/loading/Countdown.h"
#include "ads/mediation/loading/IAdLoader.h"
#include "ads/mediation/loading/INetworkAvailabilityMonitor.h"
#include "ads/mediation/loading/IPreLoadManager.h"
#include "ads/mediation/ordering/INetworkQueueManager.h"
#include "ads/mediation/ordering/LocationQueueManager.h"
#include "framework/timers/ITimer.h"

namespace VNCore::Ads::Mediation::Loading {

/// Loads each location on its timers, through the loader, the orders and the monitor that it is given.
class PreLoadManager final : public IPreLoadManager, public Owner {
public:
    // Takes sole ownership of the loader, the monitor and both queue managers, and throws if any
    // pointer is null.
    PreLoadManager(AdType type, std::unique_ptr<IAdLoader> loader, std::unique_ptr<INetworkAvailabilityMonitor> monitor,
                   std::unique_ptr<INetworkQueueManager> queues, std::shared_ptr<IAdsAnalytics> analytics,
                   std::shared_ptr<const IReadOnlyMediatorInfoState> history,
                   std::unique_ptr<ILocationQueueManager> ranking, std::shared_ptr<ITimerFactory> timers);

    // Meant to run once: networks stay registered even after Shutdown, so a second call with the
    // same network throws.
    void Init(const AdTypeMediationConfig& config, const NetworkList<INetwork>& adNetworks,
              CriterionList<ILoadAdCriterion> loadAdCriteria) override;
    void Shutdown() override;

    // False for every location until Init has run.
    bool IsConfigured(const AdLocation& adLocation) const override { return locations.contains(adLocation); }
    std::optional<AvailableAd> TryGetNetworkWithAvailableAd(const AdLocation& adLocation) override;
    void ScheduleLoadAffectedLocation(const AdLocation& adLocation, const INetwork& selectedNetwork) override;

private:
    // Has to stay where it was built, since the timers of its countdowns hold their addresses. A
    // map node provides that.
    struct Location {
        Location(ITimerFactory& timers, const LocationMediationConfig& config, const std::function<void()>& preLoad)
            : networkFilter(config.NetworkFilter), firstLoadTimer(timers, config.TimeToFirstLoad, preLoad),
              loadCutOffTimer(timers, config.LoadCutOffTimer, preLoad)
        {
        }

        // The configs by network id; the loader needs one for every network in the order.
        NetworkConfigs networkFilter;
        Countdown firstLoadTimer;
        // Spaces out the tries after a denial, a failure or a show that left no ad.
        Countdown loadCutOffTimer;
        // Set when a load starts, and cleared by a show that affects the location.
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
    std::unique_ptr<INetworkAvailabilityMonitor> availabilityMonitor;
    std::unique_ptr<INetworkQueueManager> networkQueueManager;
    // Fixed in Init; gives the order in which timers are started, both there and after a show.
    std::vector<AdLocation> locationPriorityQueue;
    std::map<AdLocation, Location> locations;
    std::unique_ptr<IAdLoader> adLoader;
    std::unique_ptr<ILocationQueueManager> locationQueueManager;
    std::shared_ptr<ITimerFactory> timerFactory;
    // Never set back, so RetryLater stays without effect after Shutdown.
    bool isShutDown = false;
};

} // namespace VNCore::Ads::Mediation::Loading

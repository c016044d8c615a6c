/*
 * Keeps the configured locations supplied through a cycle of timers and load attempts. Init
 * registers the networks and starts a first-load timer per location; its expiry runs
 * PreLoadLocation, which checks the criteria, and then PrepareAd, which hands the loader a network
 * order. A denied or failed load starts the cut-off timer, which leads back to PreLoadLocation. A
 * success schedules nothing more until a show calls ScheduleLoadAffectedLocation. Which ads can be
 * shown is known from the networks' availability events, not from the loader's result.
 */
#include "ads/mediation/loading/PreLoadManager.h"

#include "ads/mediation/ordering/NetworkQueueManager.h"
#include "framework/utilities/Extensions.h"
#include "modules/analytics/VNAnalytics.h"

namespace VNCore::Ads::Mediation::Loading {

PreLoadManager::PreLoadManager(AdType type, std::unique_ptr<IAdLoader> loader,
                               std::unique_ptr<INetworkAvailabilityMonitor> monitor,
                               std::unique_ptr<INetworkQueueManager> queues, std::shared_ptr<IAdsAnalytics> analytics,
                               std::shared_ptr<const IReadOnlyMediatorInfoState> history,
                               std::unique_ptr<ILocationQueueManager> ranking, std::shared_ptr<ITimerFactory> timers)
    : adType(type), adsAnalytics(std::move(analytics)), mediatorInfoState(std::move(history)),
      availabilityMonitor(std::move(monitor)), networkQueueManager(std::move(queues)), adLoader(std::move(loader)),
      locationQueueManager(std::move(ranking)), timerFactory(std::move(timers))
{
    // The members are checked because the parameters have been moved from by now.
    Extensions::ThrowIfNull(mediatorInfoState.get(), "mediatorInfoState");
    Extensions::ThrowIfNull(adsAnalytics.get(), "adsAnalytics");
    Extensions::ThrowIfNull(networkQueueManager.get(), "networkQueueManager");
    Extensions::ThrowIfNull(availabilityMonitor.get(), "availabilityMonitor");
    Extensions::ThrowIfNull(adLoader.get(), "adLoader");
    Extensions::ThrowIfNull(locationQueueManager.get(), "locationQueueManager");
    Extensions::ThrowIfNull(timerFactory.get(), "timerFactory");
}

void PreLoadManager::Init(const AdTypeMediationConfig& config, const NetworkList<INetwork>& adNetworks,
                          CriterionList<ILoadAdCriterion> loadAdCriteria)
{
    loadCriteria = std::move(loadAdCriteria);
    for (const auto& network : adNetworks)
        RegisterNetwork(network);
    networkQueueManager->Init(config.LocationsConfig);

    // Timers that expire in one frame fire in the order in which they were started.
    locationQueueManager->Init(config.LocationsConfig);
    locationPriorityQueue = locationQueueManager->GetLocationPriority();
    for (const AdLocation& adLocation : locationPriorityQueue) {
        const auto preLoad = [this, adLocation] { PreLoadLocation(adLocation); };
        // One callback serves both timers, so a retry takes the same path as the first load.
        locations.try_emplace(adLocation, *timerFactory, config.LocationsConfig.at(adLocation), preLoad);
        locations.at(adLocation).firstLoadTimer.Start();
    }
}

void PreLoadManager::RegisterNetwork(const std::shared_ptr<INetwork>& network)
{
    const NetworkId id = network->NetworkInstanceId();
    // An existing entry is left as it is, so a repeated id throws before the second network is
    // subscribed to.
    if (!adNetworksById.emplace(id, network).second)
        throw DuplicateNetwork(id);

    network->AdAvailabilityChanged.Add(this, [this, id](const AvailabilityChangedEventArgs& change) {
        // The monitor comes first, so that a listener that asks for an ad during the event sees
        // the new state.
        availabilityMonitor->SetAdAvailability(id, change.Location, change.Available);
        AvailabilityChanged.Raise(change);
    });
}

void PreLoadManager::Shutdown()
{
    // Set before anything else, so that a failure that still arrives cannot start a cut-off timer.
    isShutDown = true;
    adLoader->Shutdown();
    for (const auto& network : adNetworksById | std::views::values)
        network->AdAvailabilityChanged.Remove(this);
    for (Location& location : locations | std::views::values) {
        location.firstLoadTimer.Stop();
        location.loadCutOffTimer.Stop();
    }
}

void PreLoadManager::PreLoadLocation(const AdLocation& adLocation)
{
    // Each try gets its own request id, even one that is denied, since the denial is logged with
    // it.
    const AdLoad load{adLocation, adType, VNAnalytics::GenerateUniqueString()};
    const LoadCriteriaResults results = CanLoadAdFromLocation(adLocation);
    if (results.AllPassed())
        return PrepareAd(load);

    adsAnalytics->LogAdLoadDenied(load, availabilityMonitor->HasAvailableAd(adLocation), results);
    RetryLater(adLocation);
}

LoadCriteriaResults PreLoadManager::CanLoadAdFromLocation(const AdLocation& adLocation) const
{
    LoadCriteriaResults results;
    for (const auto& criterion : loadCriteria)
        results.Check(criterion->Type, [&] { return criterion->CanLoadAd(adLocation, *mediatorInfoState); });
    return results;
}

void PreLoadManager::PrepareAd(const AdLoad& load)
{
    NetworkList<INetwork> order;
    // The order is asked for anew on each attempt. An id in it that was never registered makes the
    // lookup throw.
    for (const NetworkId& id : networkQueueManager->GetNewQueue(load.actualLocation))
        order.push_back(adNetworksById.at(id));

    Location& location = locations.at(load.actualLocation);
    // Kept so that TryGetNetworkWithAvailableAd can hand out an ad under the id of the location's
    // latest load.
    location.requestId = load.loadRequestId;
    adsAnalytics->LogAdPreLoadStarted(load);

    // The callbacks hold copies of the load and of the analytics pointer, because a network may
    // answer after the caller's load has gone.
    const auto requested = std::bind_front(&IAdsAnalytics::LogAdLoadRequest, adsAnalytics, load);
    const auto completed = std::bind_front(&IAdsAnalytics::LogAdLoadCompleted, adsAnalytics, load);
    // Only the failure needs handling, as a loaded ad becomes known through its network's event.
    // AdLoader also fails at once on an empty order or a network without a config, and those cases
    // are retried after the cut-off too.
    adLoader->PrepareAd(location.networkFilter, order, load.actualLocation, requested, completed)
        .Catch(Guard([this, adLocation = load.actualLocation](const std::exception& error) {
            Extensions::LogError(this, "No ad could be loaded for {0}: {1}", adLocation, error.what());
            RetryLater(adLocation);
        }));
}

void PreLoadManager::RetryLater(const AdLocation& adLocation)
{
    // A cut-off that is already running is left alone, so repeated calls neither postpone the
    // retry nor add a second one.
    if (!isShutDown)
        locations.at(adLocation).loadCutOffTimer.Start();
}

std::optional<AvailableAd> PreLoadManager::TryGetNetworkWithAvailableAd(const AdLocation& adLocation)
{
    const NetworkQueue order = networkQueueManager->GetCurrentQueue(adLocation);
    const auto ready = std::ranges::find_if(
        order, [&](const NetworkId& id) { return availabilityMonitor->HasAvailableAd(adLocation, id); });
    if (ready == order.end())
        return std::nullopt;

    const auto& requestId = locations.at(adLocation).requestId;
    // The rank counts from 0: if only the third network of the order is ready, it is 2. An ad left
    // over after a show finds no stored id and gets a new one.
    return AvailableAd{{*ready, static_cast<int>(ready - order.begin())},
                       requestId ? *requestId : VNAnalytics::GenerateUniqueString()};
}

void PreLoadManager::ScheduleLoadAffectedLocation(const AdLocation& adLocation, const INetwork& selectedNetwork)
{
    AdLocations affected = selectedNetwork.GetAffectedLocations(adLocation);
    // The shown location is added in case the network does not name it.
    affected.insert(adLocation);
    // Going by the priority queue starts the retries in order of priority and passes over affected
    // locations that are not configured.
    for (const AdLocation& each : locationPriorityQueue) {
        if (!affected.contains(each))
            continue;
        locations.at(each).requestId.reset();
        // Any network's ad will do: if one is still ready here, no load is scheduled.
        if (!availabilityMonitor->HasAvailableAd(each))
            RetryLater(each);
    }
}

} // namespace VNCore::Ads::Mediation::Loading

/*
 * Passes requests for native ads on to the registered networks and turns their events into
 * analytics. Availability events feed the monitor that answers HasAvailableAd. ShowAd does not
 * consult that monitor: it tries the networks in turn and remembers which one filled a location.
 * HasAvailableAd, ShowAd and the availability handler all translate locations through
 * ActualLocationOf, so they agree on the key.
 */
#include "ads/mediation/native/SimpleNativeMediator.h"

#include "ads/mediation/ActualLocation.h"
#include "framework/utilities/Extensions.h"
#include "modules/analytics/VNAnalytics.h"

namespace VNCore::Ads::Mediation {
namespace {

// Native ads have neither an order nor a history, so the analytics get these.
constexpr int BACKFILL_INDEX = 1;
constexpr AdShowCounts FixedCounts{.sessionOrder = 1, .sessionLocationOrder = 1, .userOrder = 1};

AdImpression ImpressionAt(const AdLocation& location, std::string impressionId)
{
    return {location, location, AdType::Native, std::move(impressionId)};
}

} // namespace

SimpleNativeMediator::SimpleNativeMediator(std::shared_ptr<IAdsAnalytics> analytics)
    : adsAnalytics(Extensions::ThrowIfNull(std::move(analytics), "adsAnalytics"))
{
}

void SimpleNativeMediator::Init(const AdTypeMediationConfig& config, const NetworkList<INativeNetwork>& networks)
{
    Extensions::Log(this, "Register networks.");
    // All networks are registered first, because an availability event raised inside PrepareAd
    // would go unheard without the handlers.
    for (const auto& network : networks)
        RegisterNetwork(network);

    for (const auto& [location, locationConfig] : config.LocationsConfig) {
        // A network may announce its ad inside PrepareAd, which must not be booked under the default location.
        configuredLocations.insert(location);
        for (const NetworkId& id : locationConfig.NetworkFilter | std::views::keys) {
            if (INativeNetwork* network = FindNetwork(id))
                network->PrepareAd(location);
            else
                Extensions::LogError(this, "Non-existent network in placement filter: {0}", id);
        }
    }
}

void SimpleNativeMediator::RegisterNetwork(const std::shared_ptr<INativeNetwork>& network)
{
    const RankedNetwork rank{network->NetworkId(), BACKFILL_INDEX};
    Extensions::Log(this, "Register: {0}", rank.networkId);
    // The check comes before the list and the handlers are touched, so a refused network leaves no
    // trace. Networks stay listed after ShutDown, so a second Init with the same ones throws here.
    if (FindNetwork(rank.networkId))
        throw DuplicateNetwork(rank.networkId);
    registeredNetworks.push_back(network);

    network->AdAvailabilityChanged.Add(
        this, std::bind_front(&SimpleNativeMediator::OnAvailabilityChanged, this, rank.networkId));
    network->AdLoaded.Add(this, std::bind_front(&SimpleNativeMediator::OnLoadEnded, this, rank, true));
    network->AdLoadFailed.Add(this, std::bind_front(&SimpleNativeMediator::OnLoadEnded, this, rank, false));
    network->AdImpression.Add(this, [this, rank](const NativeAdEventArgs& ad) {
        adsAnalytics->LogAdImpression(ImpressionAt(ad.Location, ad.RequestId), rank, FixedCounts, std::nullopt);
    });
    // A lost impression is logged under a fresh id rather than the request's, and without a rank.
    network->AdImpressionFailed.Add(this, [this](const NativeAdEventArgs& ad) {
        adsAnalytics->LogAdLostImpression(ImpressionAt(ad.Location, VNAnalytics::GenerateUniqueString()));
    });
    network->AdClicked.Add(this, [this, rank](const NativeAdEventArgs& ad) {
        adsAnalytics->LogAdImpressionClicked(ImpressionAt(ad.Location, ad.RequestId), rank);
    });
}

void SimpleNativeMediator::ShutDown()
{
    for (const auto& network : registeredNetworks) {
        network->AdAvailabilityChanged.Remove(this);
        // These five events share one type and so fit in one list; AdAvailabilityChanged has other
        // arguments and is removed on its own.
        for (auto* event : {&network->AdLoaded, &network->AdLoadFailed, &network->AdImpression,
                            &network->AdImpressionFailed, &network->AdClicked})
            event->Remove(this);
    }
}

bool SimpleNativeMediator::HasAvailableAd(const AdLocation& gameLocation) const
{
    return availabilityMonitor.HasAvailableAd(ActualLocationOf(gameLocation));
}

NativeAdObject* SimpleNativeMediator::ShowAd(const AdLocation& gameLocation, NativeAdObject& adObject, SceneObject)
{
    const AdLocation actualLocation = ActualLocationOf(gameLocation);
    // Networks are asked in the order of registration. Each one asked prepares its next ad,
    // whether or not it showed one, and the first that returns a view ends the search. If A has no
    // ad and B has one, both prepare again and B is recorded.
    for (const auto& network : registeredNetworks) {
        NativeAdObject* shown = network->ShowAd(actualLocation, adObject);
        network->PrepareAd(actualLocation);
        if (shown) {
            showingNetworkByLocation[actualLocation] = network;
            return shown;
        }
    }
    return nullptr;
}

void SimpleNativeMediator::ClearAd(const AdLocation& adLocation)
{
    if (const auto showing = showingNetworkByLocation.find(adLocation); showing != showingNetworkByLocation.end())
        showing->second->ClearAd(adLocation);
}

AdLocation SimpleNativeMediator::ActualLocationOf(const AdLocation& gameLocation) const
{
    // The flag tells GetActualLocation whether Init found this location in the configuration.
    return GetActualLocation(this, gameLocation, configuredLocations.contains(gameLocation));
}

INativeNetwork* SimpleNativeMediator::FindNetwork(const NetworkId& id) const
{
    const auto found = std::ranges::find(registeredNetworks, id, &INativeNetwork::NetworkId);
    return found == registeredNetworks.end() ? nullptr : found->get();
}

void SimpleNativeMediator::OnAvailabilityChanged(const NetworkId& id, const AvailabilityChangedEventArgs& change)
{
    Extensions::Log(this, "Ad availability changed. Network: {0} Placement: {1} Available: {2}", id, change.Location,
                    change.Available);
    // The monitor is updated before the listeners are told, so one that calls HasAvailableAd at
    // once gets the new state. It is keyed by the actual location, while listeners receive the
    // network's event unchanged.
    availabilityMonitor.SetAdAvailability(id, ActualLocationOf(change.Location), change.Available);
    AdAvailabilityChanged.Raise(change);
}

void SimpleNativeMediator::OnLoadEnded(const RankedNetwork& rank, bool loadCompleted, const NativeAdEventArgs& load)
{
    if (loadCompleted)
        Extensions::Log(this, "Ad finished loading at adLocation {0} for network {1}", load.Location, rank.networkId);
    else
        Extensions::LogWarning(this, "Native ad failed to load with error: {0}", load.Error);
    adsAnalytics->LogAdLoadCompleted({load.Location, AdType::Native, load.RequestId}, rank,
                                     {.loadCompleted = loadCompleted, .loadTime = load.LoadTime});
}

} // namespace VNCore::Ads::Mediation

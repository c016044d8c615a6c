/*
 * Shows banners by asking the networks of a location one after another until one succeeds. Init
 * has to come first, since it registers the networks and builds a queue generator for each
 * location. ShowAd then resolves the location and runs Show, which awaits TryShowAd and passes the
 * winner to OnShown, where the previous banner is hidden and the impression is logged. When no
 * network succeeds, a lost impression is logged instead.
 */
#include "ads/mediation/banner/SimpleBannerAdNetworkMediator.h"

#include "ads/mediation/ActualLocation.h"
#include "framework/utilities/Extensions.h"
#include "modules/analytics/VNAnalytics.h"
#include "modules/appevents/ISession.h"

namespace VNCore::Ads {

SimpleBannerAdNetworkMediator::SimpleBannerAdNetworkMediator(ISession& sessionManager,
                                                             std::shared_ptr<IAdsAnalytics> analytics)
    : adsAnalytics(Extensions::ThrowIfNull(std::move(analytics), "adsAnalytics"))
{
    sessionManager.SessionStart.Add(this, &SimpleBannerAdNetworkMediator::OnSessionStart);
}

void SimpleBannerAdNetworkMediator::Init(const AdTypeMediationConfig& config,
                                         const NetworkList<IBannerAdNetworkWrapper>& adNetworks)
{
    // Networks are registered before the locations are merged, because MergeLocation drops every
    // id that networksById does not hold.
    for (auto network : adNetworks) {
        const NetworkId id = network->NetworkId();
        if (networksById.emplace(id, std::move(network)).second)
            Extensions::Log(this, "Registering networkId: {0}", id);
    }
    for (const auto& [location, locationConfig] : config.LocationsConfig)
        MergeLocation(location, locationConfig.NetworkFilter);
    initialized = true;
}

void SimpleBannerAdNetworkMediator::MergeLocation(const AdLocation& location, const NetworkConfigs& networkFilter)
{
    // Starts from what earlier Init calls stored, so locations add up: networks A and B followed
    // by a filter with B and C leave A, the newer B, and C. The generator is then rebuilt from the
    // whole merged set.
    NetworkConfigs& merged = networksConfigsByLocation[location];
    for (const auto& [id, config] : networkFilter) {
        if (networksById.count(id))
            merged[id] = config;
        else
            Extensions::LogError(this, "Non-existent network in placement filter: {0}", id);
    }
    networkQueueByLocation.insert_or_assign(location, NetworkQueueGenerator(merged));
}

NetworkList<IBannerAdNetworkWrapper> SimpleBannerAdNetworkMediator::GetNetworks() const
{
    const auto networks = networksById | std::views::values;
    return {networks.begin(), networks.end()};
}

void SimpleBannerAdNetworkMediator::ShowAd(const AdLocation& gameLocation, BannerPosition position)
{
    if (!initialized)
        return;

    const AdLocation actualLocation =
        GetActualLocation(this, gameLocation, networkQueueByLocation.contains(gameLocation));
    // The impression carries both locations; the queue lookup and the counter per location use the
    // resolved one.
    Show({gameLocation, actualLocation, AdType::Banner, VNAnalytics::GenerateUniqueString()}, position);
}

// Takes the impression by value, since the coroutine may still need it after ShowAd has returned.
// ShowAd does not wait for the result, so failures are handled here.
Task<> SimpleBannerAdNetworkMediator::Show(AdImpression impression, BannerPosition position)
{
    try {
        OnShown(impression, co_await TryShowAd(impression.actualLocation, position));
    } catch (const std::exception& error) {
        Extensions::LogError(this, "No banner could be shown at {0}: {1}", impression.actualLocation, error.what());
        adsAnalytics->LogAdLostImpression(impression);
    }
}

Task<RankedNetwork> SimpleBannerAdNetworkMediator::TryShowAd(AdLocation actualLocation, BannerPosition position)
{
    const auto generator = networkQueueByLocation.find(actualLocation);
    // The drawn order is a local copy, so an Init during an await does not change the attempt
    // under way. An unknown location gives an empty order.
    const NetworkQueue order =
        generator == networkQueueByLocation.end() ? NetworkQueue() : generator->second.GetOrder();

    std::exception_ptr firstError;
    for (int index = 0; index < std::ssize(order); ++index) {
        try {
            co_await networksById.at(order[index])->ShowAd(actualLocation, position);
            co_return RankedNetwork{order[index], index};
        } catch (const std::exception&) {
            // Keeps the error of the first network that failed: if all of three fail, the first
            // one's error is rethrown. With an empty order there is none, and the error below
            // reports 0 networks.
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
    throw std::runtime_error(
        fmt::format("No more ad networks available for adLocation {0} for {1} networks", actualLocation, order.size()));
}

void SimpleBannerAdNetworkMediator::OnShown(const AdImpression& impression, const RankedNetwork& rank)
{
    // Runs only after the new banner is up, so a show that fails everywhere leaves the old one
    // recorded for HideAd. The same network is not hidden, as its second show already replaced the
    // first.
    const auto previous = std::exchange(networkCurrentlyShowing, networksById.at(rank.networkId));
    if (previous && previous != networkCurrentlyShowing)
        previous->HideAd();

    const AdShowCounts counts{.sessionOrder = ++sessionImpressions,
                              .sessionLocationOrder = ++sessionImpressionsByLocation[impression.actualLocation],
                              .userOrder = ++lifetimeImpressions};
    // The back office has always been told the place of a banner's network plus one.
    adsAnalytics->LogAdImpression(impression, {rank.networkId, rank.backfillIndex + 1}, counts, std::nullopt);
}

void SimpleBannerAdNetworkMediator::HideAd()
{
    // Clears the field before the call, so a second HideAd does nothing.
    if (const auto showing = std::exchange(networkCurrentlyShowing, nullptr))
        showing->HideAd();
}

void SimpleBannerAdNetworkMediator::OnSessionStart()
{
    sessionImpressions = 0;
    sessionImpressionsByLocation.clear();
}

} // namespace VNCore::Ads

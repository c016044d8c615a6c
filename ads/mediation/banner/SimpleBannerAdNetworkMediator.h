/*
 * Declares the banner mediator and the state its shows share. Init fills the maps of networks and
 * locations, which every later show reads. The field for the current banner links a successful
 * show to the next one and to HideAd. The impression counters feed the analytics, and a session
 * start resets those of the session.
 */
#pragma once

#include "ads/mediation/analytics/AdsAnalytics.h"
#include "ads/mediation/banner/IBannerAds.h"
#include "ads/mediation/ordering/NetworkQueueGenerator.h"

#include <map>

namespace VNCore {
class ISession;
} // namespace VNCore

namespace VNCore::Ads {

/// Shows one banner at a time. Nothing is preloaded: each show asks the networks in a newly drawn order.
class SimpleBannerAdNetworkMediator final : public IBannerAdNetworkMediator, public Owner {
public:
    SimpleBannerAdNetworkMediator(ISession& sessionManager, std::shared_ptr<IAdsAnalytics> analytics);

    void Init(const AdTypeMediationConfig& config, const NetworkList<IBannerAdNetworkWrapper>& adNetworks) override;
    NetworkList<IBannerAdNetworkWrapper> GetNetworks() const override;

    void ShowAd(const AdLocation& gameLocation, BannerPosition position) override;
    void HideAd() override;

private:
    // Expects the networks of the filter to be registered already; unknown ones are logged and
    // skipped.
    void MergeLocation(const AdLocation& location, const NetworkConfigs& networkFilter);
    Task<> Show(AdImpression impression, BannerPosition position);
    // Returns the first network that succeeds with its place in the order, counted from 0.
    Task<RankedNetwork> TryShowAd(AdLocation actualLocation, BannerPosition position);
    void OnShown(const AdImpression& impression, const RankedNetwork& rank);
    void OnSessionStart();

    std::shared_ptr<IAdsAnalytics> adsAnalytics;
    OrderedMap<NetworkId, std::shared_ptr<IBannerAdNetworkWrapper>> networksById;
    std::map<AdLocation, NetworkConfigs> networksConfigsByLocation;
    std::map<AdLocation, NetworkQueueGenerator> networkQueueByLocation;
    // Null when no banner has been shown or the last was hidden.
    std::shared_ptr<IBannerAdNetworkWrapper> networkCurrentlyShowing;
    // Starts at 0 with the mediator and, unlike the two below, survives a session start.
    int lifetimeImpressions = 0;
    int sessionImpressions = 0;
    std::map<AdLocation, int> sessionImpressionsByLocation;
    bool initialized = false;
};

} // namespace VNCore::Ads

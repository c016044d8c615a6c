/*
 * Serves native ads from a plain list of networks whose order decides who is asked first. Init
 * fills the list and the configured locations, and the networks' events keep the availability up
 * to date. The handlers are registered with this object as their owner, which is how ShutDown
 * finds them again.
 */
#pragma once

#include "ads/mediation/analytics/AdsAnalytics.h"
#include "ads/mediation/config/AdsConfig.h"
#include "ads/mediation/loading/NetworkAvailabilityMonitor.h"
#include "ads/mediation/native/INativeAds.h"

namespace VNCore::Ads::Mediation {

/// Offers a native ad from the first network that has one, without criteria, lottery or history.
class SimpleNativeMediator final : public INativeMediator, public Owner {
public:
    explicit SimpleNativeMediator(std::shared_ptr<IAdsAnalytics> analytics);

    void Init(const AdTypeMediationConfig& config, const NetworkList<INativeNetwork>& networks) override;
    /// Stops listening to the networks.
    void ShutDown();
    const NetworkList<INativeNetwork>& GetNativeNetworkWrappers() const override { return registeredNetworks; }

    bool HasAvailableAd(const AdLocation& gameLocation) const override;
    NativeAdObject* ShowAd(const AdLocation& gameLocation, NativeAdObject& adObject, SceneObject adParent) override;
    void ClearAd(const AdLocation& adLocation) override;

private:
    AdLocation ActualLocationOf(const AdLocation& gameLocation) const;
    // Returns a borrowed pointer, or null for an unknown id.
    INativeNetwork* FindNetwork(const NetworkId& id) const;
    void RegisterNetwork(const std::shared_ptr<INativeNetwork>& network);
    void OnAvailabilityChanged(const NetworkId& id, const AvailabilityChangedEventArgs& change);
    void OnLoadEnded(const RankedNetwork& rank, bool loadCompleted, const NativeAdEventArgs& load);

    std::shared_ptr<IAdsAnalytics> adsAnalytics;
    NetworkList<INativeNetwork> registeredNetworks;
    // Init adds each location before its first PrepareAd, since ActualLocationOf depends on this
    // set.
    AdLocations configuredLocations;
    // Keyed by the actual location; a later show there replaces the entry.
    std::map<AdLocation, std::shared_ptr<INativeNetwork>> showingNetworkByLocation;
    NetworkAvailabilityMonitor availabilityMonitor;
};

} // namespace VNCore::Ads::Mediation

#pragma once

#include "ads/networks/NetworkWrapper.h"
#include "platform/ads/sdks/VungleSdk.h"

namespace VNCore {
struct IKestrelEventProxy;
} // namespace VNCore

namespace VNCore::Ads::Networks::Vungle {

/// Vungle's ads of one type. It hears the callbacks of every placement and acts on those of its own map.
class VungleWrapper : public PlacementWrapper, public IRewardedNetwork, public IInterstitialNetwork {
public:
    VungleWrapper(LocationPlacementIdMap map, NetworkId networkInstanceId, AdType type, IKestrelEventProxy& eventProxy);

    bool HasAvailableAd(const AdLocation& location) const;
    Task<> PrepareAd(const AdLocation& location) override;
    Task<> ShowAd(const AdLocation& location) override;

private:
    void OnPlacementPreparedEvent(const std::string& placementId, const std::string& bidToken);
    void OnAdPlayableEvent(const std::string& placementId, bool isAvailable);
    void OnAdStarted(const std::string& placementId);
    void OnAdFinishedEvent(const std::string& placementId, Platform::VungleResult result);

    AdType adType;
};

} // namespace VNCore::Ads::Networks::Vungle

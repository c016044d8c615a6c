#pragma once

#include "ads/networks/NetworkWrapper.h"
#include "platform/ads/sdks/AdColonySdk.h"

namespace VNCore::Ads::Networks::AdColonyNetwork {

/// One AdColony zone, whose single ad is shared by every location that asks for it.
class CommonAdColonyWrapper : public NetworkWrapper {
public:
    CommonAdColonyWrapper(NetworkId networkId, std::string zone)
        : NetworkWrapper(std::move(networkId)), zoneId(std::move(zone))
    {
    }

    /// Until then every load and show is refused.
    void Enable();

    Task<> PrepareAd(const AdLocation& location) override;
    Task<> ShowAd(const AdLocation& location) override;
    AdLocations GetAffectedLocations(const AdLocation& location) const override;

private:
    using Ad = Platform::AdColonyAd;

    virtual void Reward(const AdEventArgs&) {}

    void ListenToShows(Platform::AdColonySdk& sdk);
    void OnRequestSucceeded(const Ad& ad);
    void OnRequestFailed(const std::string& zone);
    void OnExpiring(const Ad& ad);
    void OnRewardGranted(const std::string& zone, bool success, const std::string& name, int amount);

    std::string zoneId;
    std::optional<Ad> preparedAd;
    std::optional<Ad> showingAd;
    bool enabled = false;
};

/// The zone of AdColony's interstitials.
class InterstitialAdColonyWrapper : public CommonAdColonyWrapper, public IInterstitialNetwork {
public:
    using CommonAdColonyWrapper::CommonAdColonyWrapper;
};

/// The zone of AdColony's rewarded videos.
class RewardedAdColonyWrapper : public CommonAdColonyWrapper, public IRewardedNetwork {
public:
    using CommonAdColonyWrapper::CommonAdColonyWrapper;

private:
    void Reward(const AdEventArgs& shown) override { AdRewarded.Raise(shown); }
};

} // namespace VNCore::Ads::Networks::AdColonyNetwork

#pragma once

#include "ads/networks/NetworkWrapper.h"
#include "ads/networks/applovin/ApplovinEvents.h"
#include "platform/ads/sdks/ApplovinSdk.h"

namespace VNCore::Ads::Networks::ApplovinNetwork {

/// One AppLovin zone, whose single ad is shared by every location. Each wrapper hears every message.
class ApplovinWrapper : public NetworkWrapper {
public:
    /// False when the parameters name no zone for this ad type.
    bool Init(const NetworkParameters& adsConfig, std::shared_ptr<ApplovinListener> applovinListener);

    Task<> PrepareAd(const AdLocation& location) override;
    Task<> ShowAd(const AdLocation& location) override;

protected:
    /// What tells the two ad types apart.
    struct Kind {
        std::string_view zoneKey;
        bool (Platform::ApplovinSdk::*isReady)(const std::string&);
        void (Platform::ApplovinSdk::*load)(const std::string&);
        void (Platform::ApplovinSdk::*show)(const std::string&);
        std::string_view loaded, loadFailed, displayed, closed;
        /// For the log.
        std::string_view name, tag, initialized;
    };

    ApplovinWrapper(NetworkId networkId, const Kind& adKind) : NetworkWrapper(std::move(networkId)), kind(adKind) {}

    virtual void Handle(const ApplovinEvents& event);
    virtual void OnClosed(const AdEventArgs& shown) = 0;

private:
    bool IsReady() const;
    void ApplovinEventReceived(const std::string& message);
    void OnLoaded();
    void OnLoadFailed();
    /// These log the event when this wrapper has no show that it could concern.
    bool ExpectShow(std::string_view event) const;
    bool OwnsShow(std::string_view event) const;

    Kind kind;
    std::string zoneId;
    std::shared_ptr<ApplovinListener> listener;
    bool isDisplayed = false;
};

/// The zone of AppLovin's interstitials.
class InterstitialApplovinWrapper : public ApplovinWrapper, public IInterstitialNetwork {
public:
    explicit InterstitialApplovinWrapper(NetworkId networkId);

private:
    void OnClosed(const AdEventArgs& shown) override;
};

/// The zone of AppLovin's rewarded videos. The reward is approved during the show and given at its close.
class RewardedApplovinWrapper : public ApplovinWrapper, public IRewardedNetwork {
public:
    explicit RewardedApplovinWrapper(NetworkId networkId);

private:
    void Handle(const ApplovinEvents& event) override;
    void OnClosed(const AdEventArgs& shown) override;

    std::optional<ApplovinEvents> approvedReward;
};

} // namespace VNCore::Ads::Networks::ApplovinNetwork

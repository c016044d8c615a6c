#pragma once

#include "ads/networks/NetworkWrapper.h"
#include "platform/ads/sdks/FanSdk.h"

namespace VNCore::Ads {

/// What both Audience Network wrappers do. Every location has an ad object of its own, good for one show.
class FanWrapper : public PlacementWrapper {
public:
    Task<> PrepareAd(const AdLocation& location) override;
    Task<> ShowAd(const AdLocation& location) override;

protected:
    /// The log lines that differ between the ad types.
    struct Texts {
        std::string_view creating, alreadyPrepared, loaded, failed, impression, clicked, willClose, didClose, destroyed;
    };

    FanWrapper(LocationPlacementIdMap map, NetworkId networkInstanceId, const Texts& logTexts);

    virtual void RegisterCallbacks(Platform::FanAd& ad, const AdLocation& location);
    void OnFailed(const Platform::FanAd& ad, const AdLocation& location, const std::string& message);

private:
    struct PreparedAd {
        std::shared_ptr<Platform::FanAd> object;
        PromiseSlot loading;
    };

    virtual std::shared_ptr<Platform::FanAd> CreateAd(const std::string& placementId) = 0;
    virtual void BeforeClose(const AdEventArgs&) {}

    void UseUpAd(const AdLocation& location) override { SetAvailability(location, false); }
    void SetAvailability(const AdLocation& location, bool available);
    /// Null when the location has moved on to another ad object.
    PreparedAd* Find(const Platform::FanAd& ad, const AdLocation& location);
    void OnLoaded(const Platform::FanAd& ad, const AdLocation& location);
    /// Disposes of the ad if it is the one on the screen, and yields whether it was.
    bool TakeOffScreen(const Platform::FanAd& ad);

    Texts texts;
    std::map<AdLocation, PreparedAd> adObjects;
    std::shared_ptr<Platform::FanAd> showingAd;
};

/// The Audience Network's interstitials.
class InterstitialFanWrapper : public FanWrapper, public IInterstitialNetwork {
public:
    InterstitialFanWrapper(LocationPlacementIdMap map, NetworkId networkInstanceId);

private:
    std::shared_ptr<Platform::FanAd> CreateAd(const std::string& placementId) override;
    void BeforeClose(const AdEventArgs& shown) override { AdEnded.Raise(shown); }
};

/// The Audience Network's rewarded videos.
class RewardedFanWrapper : public FanWrapper, public IRewardedNetwork {
public:
    RewardedFanWrapper(LocationPlacementIdMap map, NetworkId networkInstanceId);

private:
    std::shared_ptr<Platform::FanAd> CreateAd(const std::string& placementId) override;
    void RegisterCallbacks(Platform::FanAd& ad, const AdLocation& location) override;
};

} // namespace VNCore::Ads

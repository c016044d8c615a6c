#pragma once

#include "platform/Sdk.h"

#include <memory>
#include <string>

namespace Platform {

/// An ad object, good for one load and one show. Its events come on the main thread.
class FanAd {
public:
    virtual ~FanAd() = default;

    /// The host must outlive the ad.
    virtual void Register(SceneObject host) = 0;
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Dispose() = 0;

    Event<> DidLoad;
    Event<const std::string&> DidFailWithError;
    Event<> WillLogImpression;
    Event<> DidClick;
    Event<> WillClose;
    Event<> DidClose;
    /// The ad's screen is gone, with or without a close before it.
    Event<> ActivityDestroyed;

    // Rewarded videos only.
    Event<> DidFail;
    Event<> Complete;
    Event<> DidSucceed;
};

/// What we use of the Audience Network.
class FanSdk {
public:
    virtual ~FanSdk() = default;

    virtual std::shared_ptr<FanAd> InterstitialAd(const std::string& placementId) = 0;
    virtual std::shared_ptr<FanAd> RewardedVideoAd(const std::string& placementId) = 0;
};

} // namespace Platform

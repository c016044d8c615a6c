#pragma once

namespace VNCore::Ads {

class IBannerAds;
class IDevAds;
class IInterstitialAds;
class IInterstitialDevMediator;
class INativeAds;
class IRewardedAds;
class IRewardedDevMediator;

/// The ad mediation as a game sees it. Each mediator is null until the configuration has arrived.
class IAds {
public:
    virtual ~IAds() = default;

    virtual IDevAds& DevTools() = 0;
    virtual IRewardedAds* Rewarded() const = 0;
    virtual INativeAds* Native() const = 0;
    virtual IInterstitialAds* Interstitial() const = 0;
    virtual IBannerAds* Banner() const = 0;
};

/// The mediators as a developer's tools see them.
class IDevAds : public IAds {
public:
    virtual IRewardedDevMediator* DevRewarded() const = 0;
    virtual IInterstitialDevMediator* DevInterstitial() const = 0;
};

} // namespace VNCore::Ads

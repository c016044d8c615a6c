/*
 * Declares the object behind both the game's and the developer's interface, which owns the
 * mediators and hands them out as plain pointers.
 */
#pragma once

#include "ads/mediation/IAds.h"
#include "ads/mediation/MediatorFactory.h"
#include "ads/mediation/config/AdsConfigProvider.h"
#include "ads/mediation/networks/NetworkFactory.h"

namespace VNCore::Ads {

/// The facade of the mediation: waits for the configuration, once a run, and starts the mediators from it.
class Ads : public IDevAds, public Owner {
public:
    Ads(std::unique_ptr<AdsConfigProvider> configs, NetworkFactory networks, std::unique_ptr<IMediatorFactory> factory,
        std::shared_ptr<ISession> session, IKestrelEventProxy& eventProxy);

    // IDevAds extends IAds, so one object serves both views.
    IDevAds& DevTools() override { return *this; }
    // The pointer stays owned by this object, so callers must not delete it or keep it longer than
    // the object.
    IRewardedAds* Rewarded() const override { return mediators.Rewarded.get(); }
    INativeAds* Native() const override { return mediators.Native.get(); }
    IInterstitialAds* Interstitial() const override { return mediators.Interstitial.get(); }
    IBannerAds* Banner() const override { return mediators.Banner.get(); }
    IRewardedDevMediator* DevRewarded() const override { return mediators.Rewarded.get(); }
    IInterstitialDevMediator* DevInterstitial() const override { return mediators.Interstitial.get(); }

private:
    Task<> InitializeMediators();
    NetworkWrappers InitializeNetworks(AdsConfig& config) const;
    void Shutdown();

    // Must stay the first member: its initializer also checks the session and the factory, which
    // the later members' initializers move from.
    std::unique_ptr<AdsConfigProvider> configProvider;
    NetworkFactory networkFactory;
    std::unique_ptr<IMediatorFactory> mediatorFactory;
    std::shared_ptr<ISession> sessionManager;
    // Empty until InitializeMediators has its answer, then filled in one assignment.
    AdMediators mediators;
};

} // namespace VNCore::Ads

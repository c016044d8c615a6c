#pragma once

#include "ads/networks/NetworkWrapper.h"
#include "ads/networks/dummy/RewardedDummyAd.h"

namespace VNCore::Ads {

/// What both full-screen dummy wrappers do: an ad is ready after a fixed delay and shows as the one pop-up.
class DummyWrapper : public NetworkWrapper {
public:
    Task<> PrepareAd(const AdLocation& location) override;
    Task<> ShowAd(const AdLocation& location) override;

protected:
    DummyWrapper(NetworkId networkId, AdType type);

private:
    static constexpr float DUMMY_PREPARE_DELAY_FIRST_TIME = 2;
    static constexpr float DUMMY_PREPARE_DELAY = 5;

    virtual void OnLoaded(const AdLocation& location, const Promise<>& loading) = 0;
    virtual void OnCompleted(const AdEventArgs&) {}

    AdType adType;
    QPointer<RewardedDummyAd> popup;
    bool loadedFirstTimeAlready = false;
};

/// The dummy network's interstitials.
class InterstitialDummyWrapper : public DummyWrapper, public IInterstitialNetwork {
public:
    explicit InterstitialDummyWrapper(NetworkId networkId) : DummyWrapper(std::move(networkId), AdType::Interstitial) {}

private:
    void OnLoaded(const AdLocation& location, const Promise<>& loading) override;
};

namespace Rewarded {

/// The dummy network's rewarded videos.
class RewardedDummyWrapper : public DummyWrapper, public IRewardedNetwork {
public:
    explicit RewardedDummyWrapper(NetworkId networkId) : DummyWrapper(std::move(networkId), AdType::Rewarded) {}

private:
    void OnLoaded(const AdLocation& location, const Promise<>& loading) override;
    void OnCompleted(const AdEventArgs& shown) override { AdRewarded.Raise(shown); }
};

} // namespace Rewarded
} // namespace VNCore::Ads

#pragma once

#include "ads/networks/NetworkWrapper.h"
#include "framework/threading/Synchronized.h"
#include "platform/Sdk.h"
#include "platform/ads/sdks/AdMobSdk.h"

#include <deque>

namespace VNCore {
struct IKestrelEventProxy;
} // namespace VNCore

namespace VNCore::Ads {
namespace Networks::AdMob {

/// What both AdMob wrappers do. Each holds one ad, that of its latest load, and the SDK calls back on other threads.
class AdMobWrapper : public PlacementWrapper {
public:
    AdMobWrapper(LocationPlacementIdMap map, NetworkId networkId, IKestrelEventProxy& eventProxy);

    /// Runs what the SDK has reported since the last frame.
    void ExecuteQueue();

protected:
    /// The log lines of the callbacks that both ad types have.
    struct Texts {
        std::string_view loaded, failedToLoad, opening, closed, leavingApplication;
    };

    /// Turns an action into a callback for any thread, which only queues it and may outlive the wrapper.
    template <class Action>
    auto Queued(Action action) const
    {
        return [queue = executionQueue, action](auto... args) {
            queue->Lock()->push_back(std::bind_front(action, args...));
        };
    }

    Platform::AdMobListener CommonListener(const Texts& texts);
    Task<> Load(const AdLocation& location, std::shared_ptr<Platform::AdMobAd> into, Platform::AdMobListener listener);
    Task<> Show(const AdLocation& location, std::string_view refusalPrefix);
    void UseUpAd(const AdLocation& location) override;

    std::shared_ptr<Platform::AdMobAd> ad;

private:
    using ActionQueue = Synchronized<std::deque<std::function<void()>>>;

    std::function<void()> TakeAction();

    std::shared_ptr<ActionQueue> executionQueue = std::make_shared<ActionQueue>();
};

} // namespace Networks::AdMob

namespace Interstitial {

/// AdMob's interstitials, with a new ad object for each load.
class AdMobInterstitialWrapper : public AdMobWrapper, public IInterstitialNetwork {
public:
    using AdMobWrapper::AdMobWrapper;

    Task<> PrepareAd(const AdLocation& location) override;
    Task<> ShowAd(const AdLocation& location) override { return Show(location, id.Id()); }
};

} // namespace Interstitial

namespace Rewarded {

/// AdMob's rewarded videos, which all go through the SDK's one video object.
class AdMobRewardedWrapper : public AdMobWrapper, public IRewardedNetwork {
public:
    using AdMobWrapper::AdMobWrapper;

    Task<> PrepareAd(const AdLocation& location) override;
    Task<> ShowAd(const AdLocation& location) override { return Show(location, ""); }
    void RemoveDelegates();

private:
    void OnRewarded(const std::string& type, double amount);
};

} // namespace Rewarded
} // namespace VNCore::Ads

#pragma once

#include "ads/networks/NetworkWrapper.h"
#include "platform/ads/sdks/IronSourceSdk.h"

namespace VNCore {
struct IKestrelEventProxy;
class VNWait;
} // namespace VNCore

namespace VNCore::Ads {

/// One IronSource instance, whose single ad is shared by every location.
class IronSourceWrapper : public NetworkWrapper {
protected:
    IronSourceWrapper(NetworkId networkInstanceId, std::string instanceId, IKestrelEventProxy& eventProxy);

    /// Subscribes to an event for this instance alone. The handler does not get the instance's id.
    template <class Handler, class... Args>
    void Listen(Event<const std::string&, Args...>& event, Handler handler)
    {
        event.Add(this, [this, handler](const std::string& instanceId, Args... args) {
            if (instanceId == ironSourceInstanceId)
                handler(args...);
        });
    }

    Task<> Show(const AdLocation& location, bool isReady, void (Platform::IronSourceSdk::*show)(const std::string&));
    void OnOpened();
    void OnShowFailed(const Platform::IronSourceError& error);

    const std::string ironSourceInstanceId;
    /// From the SDK's opened callback to the end of the show.
    bool ongoingAd = false;
};

/// IronSource's interstitials, which load when asked.
class InterstitialIronSourceWrapper : public IronSourceWrapper, public IInterstitialNetwork {
public:
    InterstitialIronSourceWrapper(NetworkId networkInstanceId, std::string instanceId, IKestrelEventProxy& eventProxy);

    Task<> PrepareAd(const AdLocation& location) override;
    Task<> ShowAd(const AdLocation& location) override;

    /// Raised for each location that was waiting.
    Event<const AdEventArgs&> AdLoadFailed;

private:
    bool IsReady() const;
    void OnReady();
    void OnLoadFailed(const Platform::IronSourceError& error);
    void OnClosed();
};

/// IronSource's rewarded videos, which load by themselves and whose reward may come just after the close.
class RewardedIronSourceWrapper : public IronSourceWrapper, public IRewardedNetwork {
public:
    RewardedIronSourceWrapper(NetworkId networkInstanceId, std::string instanceId, IKestrelEventProxy& eventProxy);

    Task<> PrepareAd(const AdLocation& location) override;
    Task<> ShowAd(const AdLocation& location) override;

private:
    /// The seconds that a reward and a close wait for each other.
    static constexpr float REWARD_TIMEOUT = 0.2f;

    bool IsAvailable() const;
    void OnRewarded(const Platform::IronSourcePlacement& placement);
    void LogPlacement(std::string_view event, const Platform::IronSourcePlacement& placement) const;
    void ScheduleAdClosedEvent();
    void EndShow();

    bool rewarded = false;
    bool closed = false;
    std::shared_ptr<VNWait> closeWatch;
};

} // namespace VNCore::Ads

#pragma once

#include "platform/Sdk.h"

#include <string>
#include <vector>

namespace Platform {

enum class IronSourceAdUnits { REWARDED_VIDEO, INTERSTITIAL };

/// Why a load or a show failed.
struct IronSourceError {
    int code = 0;
    std::string description;
};

/// The reward that a video stands for.
struct IronSourcePlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

/// The events that both ad units have. Each names its instance first.
struct IronSourceEvents {
    Event<const std::string&> Opened;
    Event<const std::string&> Closed;
    Event<const std::string&, const IronSourceError&> ShowFailed;
};

/// Interstitials load when asked.
struct IronSourceInterstitialEvents : IronSourceEvents {
    Event<const std::string&> Ready;
    Event<const std::string&, const IronSourceError&> LoadFailed;
    Event<const std::string&> ShowSucceeded;
    Event<const std::string&> Clicked;
};

/// Rewarded videos load by themselves. The reward and the close of a show come in either order.
struct IronSourceRewardedEvents : IronSourceEvents {
    Event<const std::string&, bool> AvailabilityChanged;
    Event<const std::string&, const IronSourcePlacement&> Rewarded;
    Event<const std::string&, const IronSourcePlacement&> Clicked;
};

/// What we use of IronSource in its demand-only mode. Its events come on the main thread.
class IronSourceSdk {
public:
    virtual ~IronSourceSdk() = default;

    virtual void SetClientSideCallbacks(bool enabled) = 0;
    virtual void SetConsent(bool hasConsented) = 0;
    virtual void InitISDemandOnly(const std::string& appKey, const std::vector<IronSourceAdUnits>& adUnits) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void ValidateIntegration() = 0;
    virtual std::string GetAdvertiserId() = 0;

    virtual void LoadISDemandOnlyInterstitial(const std::string& instanceId) = 0;
    virtual bool IsISDemandOnlyInterstitialReady(const std::string& instanceId) = 0;
    virtual void ShowISDemandOnlyInterstitial(const std::string& instanceId) = 0;

    virtual bool IsISDemandOnlyRewardedVideoAvailable(const std::string& instanceId) = 0;
    virtual void ShowISDemandOnlyRewardedVideo(const std::string& instanceId) = 0;

    IronSourceInterstitialEvents Interstitial;
    IronSourceRewardedEvents RewardedVideo;
};

} // namespace Platform

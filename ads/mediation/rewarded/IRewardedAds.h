#pragma once

#include "ads/mediation/networks/INetwork.h"

#include <functional>

namespace VNCore::Ads {

struct AdTypeMediationConfig;

/// A rewarded ad that is ready to be shown, once.
class IRewardedObject {
public:
    virtual ~IRewardedObject() = default;

    /// Calls back once with whether the reward was earned; never when the ad is no longer ready.
    virtual void ShowAd(std::function<void(bool)> callback) = 0;
};

/// A wish for a rewarded ad at one location.
class IRewardedAdRequest {
public:
    virtual ~IRewardedAdRequest() = default;

    virtual void Cancel() = 0;
};

/// Rewarded ads as a game sees them.
class IRewardedAds {
public:
    using WhenValid = std::function<void(std::shared_ptr<IRewardedObject>)>;

    virtual ~IRewardedAds() = default;

    /// Replaces any request at that location. `whenValid` comes once there is an ad that may be shown,
    /// `whenInvalidated` if that ad is then lost, and `whenFinished` when the request ends for whatever reason.
    virtual std::shared_ptr<IRewardedAdRequest> GetRewardedAdRequest(const AdLocation& gameLocation,
                                                                     WhenValid whenValid,
                                                                     std::function<void()> whenInvalidated,
                                                                     std::function<void()> whenFinished) = 0;
};

/// The rewarded mediator as a developer's tools see it.
class IRewardedDevMediator {
public:
    virtual ~IRewardedDevMediator() = default;

    virtual void Shutdown() = 0;
    virtual NetworkList<IRewardedNetwork> AdNetworks() const = 0;
};

/// The rewarded mediator as the facade starts and stops it.
class IRewardedMediator : public IRewardedDevMediator, public IRewardedAds {
public:
    virtual void Init(const AdTypeMediationConfig& config, const NetworkList<IRewardedNetwork>& adNetworks) = 0;
};

} // namespace VNCore::Ads

#pragma once

#include "ads/mediation/criteria/Criteria.h"
#include "ads/mediation/networks/INetwork.h"

#include <functional>

namespace VNCore::Ads {

struct AdTypeMediationConfig;

/// Interstitials as a game sees them.
class IInterstitialAds {
public:
    virtual ~IInterstitialAds() = default;

    /// `whenClosed`, if given, runs exactly once: when the attempt is over, with or without an ad.
    virtual void ShowAd(const AdLocation& gameLocation, std::function<void()> whenClosed) = 0;
};

/// The interstitial mediator as a developer's tools see it.
class IInterstitialDevMediator {
public:
    virtual ~IInterstitialDevMediator() = default;

    virtual void Shutdown() = 0;
    /// At this very location; the default one does not stand in.
    virtual bool HasAvailableAd(const AdLocation& gameLocation) = 0;
    virtual ShowCriteriaResults IsCriteriaSatisfied(const AdLocation& gameLocation,
                                                    const AdLocation& actualLocation) const = 0;
    virtual NetworkList<IInterstitialNetwork> AdNetworks() const = 0;
};

/// The interstitial mediator as the facade starts it.
class IInterstitialMediator : public IInterstitialAds, public IInterstitialDevMediator {
public:
    virtual void Init(const AdTypeMediationConfig& config, const NetworkList<IInterstitialNetwork>& adNetworks) = 0;

    Event<const AvailabilityChangedEventArgs&> AdAvailabilityChanged;
};

} // namespace VNCore::Ads

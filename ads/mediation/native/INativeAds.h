#pragma once

#include "ads/mediation/networks/INetwork.h"

namespace VNCore::Ads {

struct AdTypeMediationConfig;

namespace Native {

class NativeAdObject;

} // namespace Native

/// What a native network tells of a load, an impression or a click.
struct NativeAdEventArgs {
    AdLocation Location;
    std::string RequestId;
    TimeSpan LoadTime{};
    std::string Error;
};

/// Ads that a game lays out itself, as the game sees them.
class INativeAds {
public:
    virtual ~INativeAds() = default;

    virtual bool HasAvailableAd(const AdLocation& gameLocation) const = 0;
    /// Yields the view that now holds an ad, or null.
    virtual NativeAdObject* ShowAd(const AdLocation& gameLocation, NativeAdObject& adObject, SceneObject adParent) = 0;
    /// Takes the actual location.
    virtual void ClearAd(const AdLocation& adLocation) = 0;

    Event<const AvailabilityChangedEventArgs&> AdAvailabilityChanged;
};

namespace Native {

/// The native ads of one network instance.
class INativeNetwork {
public:
    virtual ~INativeNetwork() = default;

    virtual VNCore::Ads::NetworkId NetworkId() const = 0;
    /// Fills the view and yields what is shown; null when there is no ad.
    virtual NativeAdObject* ShowAd(const AdLocation& adLocation, NativeAdObject& adObject) = 0;
    virtual void ClearAd(const AdLocation& adLocation) = 0;
    virtual void PrepareAd(const AdLocation& adLocation) = 0;

    Event<const AvailabilityChangedEventArgs&> AdAvailabilityChanged;
    Event<const NativeAdEventArgs&> AdLoaded;
    Event<const NativeAdEventArgs&> AdLoadFailed;
    Event<const NativeAdEventArgs&> AdImpression;
    Event<const NativeAdEventArgs&> AdImpressionFailed;
    Event<const NativeAdEventArgs&> AdClicked;
};

} // namespace Native

namespace Mediation {

/// The native mediator as the facade starts it.
class INativeMediator : public INativeAds {
public:
    virtual void Init(const AdTypeMediationConfig& config, const NetworkList<INativeNetwork>& networks) = 0;
    /// In the order of registration.
    virtual const NetworkList<INativeNetwork>& GetNativeNetworkWrappers() const = 0;
};

} // namespace Mediation
} // namespace VNCore::Ads

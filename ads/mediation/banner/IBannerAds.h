#pragma once

#include "ads/mediation/networks/INetwork.h"

namespace VNCore::Ads {

struct AdTypeMediationConfig;

enum class BannerPosition { BOTTOM, TOP };

/// Banners as a game sees them.
class IBannerAds {
public:
    virtual ~IBannerAds() = default;

    virtual void ShowAd(const AdLocation& gameLocation, BannerPosition position) = 0;
    virtual void HideAd() = 0;
};

namespace Banner {

/// The banners of one network instance. A second show replaces the first.
class IBannerAdNetworkWrapper {
public:
    virtual ~IBannerAdNetworkWrapper() = default;

    virtual VNCore::Ads::NetworkId NetworkId() const = 0;
    virtual Task<> ShowAd(const AdLocation& adLocation, BannerPosition position) = 0;
    virtual void HideAd() = 0;

    Event<> AdClicked;
};

} // namespace Banner

/// The banner mediator as the facade starts it.
class IBannerAdNetworkMediator : public IBannerAds {
public:
    /// May be called again with further networks and locations.
    virtual void Init(const AdTypeMediationConfig& config, const NetworkList<IBannerAdNetworkWrapper>& adNetworks) = 0;
    /// Empty before Init.
    virtual NetworkList<IBannerAdNetworkWrapper> GetNetworks() const = 0;
};

} // namespace VNCore::Ads

#pragma once

#include "ads/mediation/networks/INetwork.h"

namespace VNCore::Ads {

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
} // namespace VNCore::Ads

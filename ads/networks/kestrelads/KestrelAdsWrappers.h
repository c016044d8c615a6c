/*
 * Fits KestrelAds to locations that map to placements. The base class checks readiness, runs the
 * show and settles it, while the two subclasses fill in what happens around it through BeginShow
 * and OnResult.
 */
#pragma once

#include "ads/networks/NetworkWrapper.h"
#include "platform/Sdk.h"
#include "platform/ads/sdks/KestrelAdsSdk.h"

namespace VNCore::Ads {

/// What both KestrelAds wrappers do. The SDK loads unasked and unheard, so only a later load notices a new ad.
class KestrelAdsWrapper : public PlacementWrapper {
public:
    Task<> PrepareAd(const AdLocation& location) override;
    Task<> ShowAd(const AdLocation& location) override;

protected:
    KestrelAdsWrapper(LocationPlacementIdMap map, NetworkId networkId, std::string_view alreadyAvailableText);

private:
    // Called when an ad is known to be ready and showingLocation is set, but before the promise is
    // renewed and the SDK is called.
    virtual void BeginShow(const AdLocation& location) = 0;
    // Called for every result, a failed one included, before the base settles the promise.
    virtual void OnResult(const AdEventArgs& shown, Platform::KestrelAdsResult result) = 0;

    bool IsReady(const AdLocation& location) const;
    void OnKestrelAdsDidFinish(Platform::KestrelAdsResult result);

    // A view and not a copy, so the text must outlive the wrapper, as the subclasses' literals do.
    // It is used as a format string with the network's id as argument 0.
    std::string_view alreadyAvailable;
    // Built once and reused for each show, so its callback carries no location and relies on
    // showingLocation.
    Platform::KestrelAdsShowOptions sOptions;
};

/// The interstitials of KestrelAds.
class InterstitialKestrelAdsWapper : public KestrelAdsWrapper, public IInterstitialNetwork {
public:
    InterstitialKestrelAdsWapper(LocationPlacementIdMap map, NetworkId networkId)
        : KestrelAdsWrapper(std::move(map), std::move(networkId), "{0} - Ad already available")
    {
    }

private:
    void BeginShow(const AdLocation& location) override;
    void OnResult(const AdEventArgs& shown, Platform::KestrelAdsResult result) override;
};

/// The rewarded videos of KestrelAds.
class RewardedKestrelAdsWrapper : public KestrelAdsWrapper, public IRewardedNetwork {
public:
    RewardedKestrelAdsWrapper(LocationPlacementIdMap map, NetworkId networkId)
        : KestrelAdsWrapper(std::move(map), std::move(networkId), "Ad already available")
    {
    }

private:
    void BeginShow(const AdLocation& location) override;
    void OnResult(const AdEventArgs& shown, Platform::KestrelAdsResult result) override;
};

} // namespace VNCore::Ads

#pragma once

#include "ads/networks/NetworkWrapper.h"
#include "platform/ads/sdks/ChartboostSdk.h"

namespace VNCore::Ads {

/// What both Chartboost wrappers do. The SDK asks before it displays an ad, and reports a failed show as a failed load.
class ChartboostWrapper : public PlacementWrapper {
public:
    Task<> PrepareAd(const AdLocation& location) override;
    Task<> ShowAd(const AdLocation& location) override;

protected:
    /// The log lines that differ between the ad types.
    struct Texts {
        std::string_view cached, notCached, shouldDisplay, clicked, mismatch;
    };

    ChartboostWrapper(LocationPlacementIdMap map, NetworkId networkId, Platform::ChartboostAds& adsOfType,
                      const Texts& logTexts);

    /// The show that a callback is about; none, and an error, when that placement is not showing.
    std::optional<AdEventArgs> GetLocationFromPlacementId(const Platform::CBLocation& placement) const;

    Platform::ChartboostAds& ads;

private:
    virtual void LogLoadFailure(const std::string& placementId, const std::string& error) const = 0;

    bool ShouldDisplay(const Platform::CBLocation& placement);
    void OnChartboostAdPlayableEvent(const Platform::CBLocation& placement);
    void OnChartboostErrorDuringLoading(const Platform::CBLocation& placement,
                                        const Platform::CBImpressionError& error);

    Texts texts;
    std::set<std::string> cachingPlacements;
    /// From ShowAd to the SDK's question.
    bool mayDisplay = false;
};

/// Chartboost's interstitials.
class InterstitialChartboostWrapper : public ChartboostWrapper, public IInterstitialNetwork {
public:
    InterstitialChartboostWrapper(LocationPlacementIdMap map, NetworkId networkId);

private:
    void LogLoadFailure(const std::string& placementId, const std::string& error) const override;
    void OnDismiss(const Platform::CBLocation& placement);
    void OnClose(const Platform::CBLocation& placement);
};

/// Chartboost's rewarded videos. Both the dismissal and the close of a show raise AdClosed.
class RewardedChartboostWrapper : public ChartboostWrapper, public IRewardedNetwork {
public:
    RewardedChartboostWrapper(LocationPlacementIdMap map, NetworkId networkId);

private:
    void LogLoadFailure(const std::string& placementId, const std::string& error) const override;
    void OnComplete(const Platform::CBLocation& placement, int reward);
    void OnGone(std::string_view event, const Platform::CBLocation& placement);
};

} // namespace VNCore::Ads

#pragma once

#include "platform/Sdk.h"

#include <functional>
#include <string>

namespace Platform {

/// A place for ads, named by its placement id.
struct CBLocation {
    static CBLocation LocationFromName(std::string placementId) { return {std::move(placementId)}; }

    std::string name;
};

/// Why an ad could not be loaded or could not be put on the screen.
struct CBImpressionError {
    std::string name;
};

/// The calls and events of one kind of ad, which are alike for interstitials and rewarded videos.
class ChartboostAds {
public:
    virtual ~ChartboostAds() = default;

    virtual bool Has(const CBLocation& location) = 0;
    virtual void Cache(const CBLocation& location) = 0;
    virtual void Show(const CBLocation& location) = 0;

    /// Asked just before an ad appears; after a no, nothing more is heard of that show.
    std::function<bool(const CBLocation&)> ShouldDisplay;
    Event<const CBLocation&> DidCache;
    Event<const CBLocation&, const CBImpressionError&> DidFailToLoad;
    Event<const CBLocation&> DidClick;
    /// Rewarded videos only, with the reward's amount.
    Event<const CBLocation&, int> DidComplete;
    Event<const CBLocation&> DidDismiss;
    Event<const CBLocation&> DidClose;
};

/// What we use of Chartboost. Its events come on the main thread.
class ChartboostSdk {
public:
    virtual ~ChartboostSdk() = default;

    virtual void CreateWithAppId(const std::string& appId, const std::string& appSignature) = 0;
    virtual void SetAutoCacheAds(bool enabled) = 0;
    /// Takes 1 for consent and 0 for none.
    virtual void SetPIDataUseConsent(int consent) = 0;
    virtual bool IsInitialized() const = 0;

    virtual ChartboostAds& Interstitials() = 0;
    virtual ChartboostAds& RewardedVideos() = 0;

    Event<bool> DidInitialize;
};

} // namespace Platform

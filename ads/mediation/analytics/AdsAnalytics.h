#pragma once

#include "ads/mediation/AdLocation.h"
#include "ads/mediation/AdType.h"
#include "ads/mediation/NetworkId.h"
#include "ads/mediation/criteria/Criteria.h"
#include "modules/analytics/IAnalytics.h"

#include <memory>
#include <optional>

namespace VNCore::Ads {

/// One attempt to load an ad for a location.
struct AdLoad {
    AdLocation actualLocation;
    AdType adType;
    std::string loadRequestId;
};

/// One attempt to show an ad. The actual location is the configured one that stands in for the game's.
struct AdImpression {
    AdLocation gameLocation;
    AdLocation actualLocation;
    AdType adType;
    std::string impressionId;
};

/// A network, and its place in the order of a location counted from 0.
struct RankedNetwork {
    NetworkId networkId;
    int backfillIndex = 0;
};

/// How the load of one network ended.
struct AdLoadOutcome {
    bool loadCompleted = false;
    std::optional<TimeSpan> loadTime;
    bool aborted = false;
};

/// Reports each step of the mediation as a "vn_ads_" event. The back office reads the names as they are.
class AdsAnalytics {
public:
    explicit AdsAnalytics(std::shared_ptr<IAnalytics> hub);

    void LogGetAdsConfig(TimeSpan downloadTime, const std::optional<std::string>& jsonIdentifier,
                         const std::string& jsonSource, const std::optional<std::string>& errorMsg) const;

    void LogAdPreLoadStarted(const AdLoad& load) const;
    void LogAdLoadRequest(const AdLoad& load, const RankedNetwork& network) const;
    void LogAdLoadCompleted(const AdLoad& load, const RankedNetwork& network, const AdLoadOutcome& outcome) const;
    void LogAdLoadDenied(const AdLoad& load, bool adAvailable, const LoadCriteriaResults& results) const;

    void LogAdImpressionRequested(const AdImpression& impression) const;
    void LogAdImpressionAvailable(const AdImpression& impression, const RankedNetwork& network,
                                  const AdShowCounts& counts) const;
    void LogAdImpressionDenied(const AdImpression& impression, bool adAvailable,
                               const ShowCriteriaResults& results) const;
    void LogAdLostImpression(const AdImpression& impression) const;
    void LogAdImpression(const AdImpression& impression, const RankedNetwork& network, const AdShowCounts& counts,
                         const std::optional<std::string>& loadRequestId) const;
    void LogAdImpressionClicked(const AdImpression& impression, const RankedNetwork& network) const;
    void LogAdImpressionCompleted(const AdImpression& impression, const RankedNetwork& network, bool completed) const;
    void LogAdImpressionNetworkError(const AdImpression& impression, const RankedNetwork& network,
                                     const std::exception* error) const;

private:
    std::shared_ptr<IAnalytics> analytics;
};

} // namespace VNCore::Ads

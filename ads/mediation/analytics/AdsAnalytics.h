/*
 * Describes the attempts to load and to show ads, and declares the interface through which they
 * are reported together with its implementation over the analytics hub. A load and an impression
 * each carry their own id, which is repeated in the events about them, so that the steps of one
 * attempt can be put together again. The network is passed separately, because one attempt may go
 * through several.
 */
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
    // Repeated in the events of this load, and in the impression event when the shown ad's load is
    // known.
    std::string loadRequestId;
};

/// One attempt to show an ad. The actual location is the configured one that stands in for the game's.
struct AdImpression {
    // Differs from the actual location when the game's has no configuration of its own and the
    // default serves it.
    AdLocation gameLocation;
    AdLocation actualLocation;
    AdType adType;
    // Shared by the events of this impression, from the request to its end.
    std::string impressionId;
};

/// A network, and its place in the order of a location counted from 0.
struct RankedNetwork {
    NetworkId networkId;
    // Stays counted from 0 here. AdsAnalytics adds 1 when it reports the order, so callers must
    // not add it themselves.
    int backfillIndex = 0;
};

/// How the load of one network ended.
struct AdLoadOutcome {
    // The default values describe a load that failed without being aborted and whose duration is
    // unknown.
    bool loadCompleted = false;
    // An empty time is left out of the event and not reported as 0.
    std::optional<TimeSpan> loadTime;
    bool aborted = false;
};

/// Where each step of the mediation is reported.
class IAdsAnalytics {
public:
    // Virtual because implementations are held and destroyed through this interface.
    virtual ~IAdsAnalytics() = default;

    // An empty error message means that none is reported. The download time is given as a span,
    // and the implementation converts it to milliseconds.
    virtual void LogGetAdsConfig(TimeSpan downloadTime, const std::optional<std::string>& jsonIdentifier,
                                 const std::string& jsonSource, const std::optional<std::string>& errorMsg) const = 0;
    // Concerns one network within a load, so a load that tries several networks uses the same load
    // id with different networks.
    virtual void LogAdLoadRequest(const AdLoad& load, const RankedNetwork& network) const = 0;
    // Concerns the load as a whole, hence there is no network argument.
    virtual void LogAdPreLoadStarted(const AdLoad& load) const = 0;
    virtual void LogAdLoadCompleted(const AdLoad& load, const RankedNetwork& network,
                                    const AdLoadOutcome& outcome) const = 0;
    // Takes the network that has the ad and the show counts, which the events for a request and a
    // denial do not carry.
    virtual void LogAdImpressionAvailable(const AdImpression& impression, const RankedNetwork& network,
                                          const AdShowCounts& counts) const = 0;
    virtual void LogAdLostImpression(const AdImpression& impression) const = 0;
    // The results are those of the show criteria, while LogAdLoadDenied takes those of the load
    // criteria. The two have different types and cannot be exchanged by mistake.
    virtual void LogAdImpressionDenied(const AdImpression& impression, bool adAvailable,
                                       const ShowCriteriaResults& results) const = 0;
    virtual void LogAdLoadDenied(const AdLoad& load, bool adAvailable, const LoadCriteriaResults& results) const = 0;
    virtual void LogAdImpressionRequested(const AdImpression& impression) const = 0;
    // The error is a plain pointer that may be null, and it is read only during the call in
    // AdsAnalytics.
    virtual void LogAdImpressionNetworkError(const AdImpression& impression, const RankedNetwork& network,
                                             const std::exception* error) const = 0;
    // The load id is optional, for an impression whose load is not known.
    virtual void LogAdImpression(const AdImpression& impression, const RankedNetwork& network,
                                 const AdShowCounts& counts, const std::optional<std::string>& loadRequestId) const = 0;
    virtual void LogAdImpressionClicked(const AdImpression& impression, const RankedNetwork& network) const = 0;
    virtual void LogAdImpressionCompleted(const AdImpression& impression, const RankedNetwork& network,
                                          bool completed) const = 0;
};

/// Reports each step as a "vn_ads_" event to the analytics hub. The back office reads the names as they are.
class AdsAnalytics final : public IAdsAnalytics {
public:
    // Throws when the hub is null.
    explicit AdsAnalytics(std::shared_ptr<IAnalytics> hub);

    void LogGetAdsConfig(TimeSpan downloadTime, const std::optional<std::string>& jsonIdentifier,
                         const std::string& jsonSource, const std::optional<std::string>& errorMsg) const override;
    void LogAdLoadRequest(const AdLoad& load, const RankedNetwork& network) const override;
    void LogAdPreLoadStarted(const AdLoad& load) const override;
    void LogAdLoadCompleted(const AdLoad& load, const RankedNetwork& network,
                            const AdLoadOutcome& outcome) const override;
    void LogAdImpressionAvailable(const AdImpression& impression, const RankedNetwork& network,
                                  const AdShowCounts& counts) const override;
    void LogAdLostImpression(const AdImpression& impression) const override;
    void LogAdImpressionDenied(const AdImpression& impression, bool adAvailable,
                               const ShowCriteriaResults& results) const override;
    void LogAdLoadDenied(const AdLoad& load, bool adAvailable, const LoadCriteriaResults& results) const override;
    void LogAdImpressionRequested(const AdImpression& impression) const override;
    void LogAdImpressionNetworkError(const AdImpression& impression, const RankedNetwork& network,
                                     const std::exception* error) const override;
    void LogAdImpression(const AdImpression& impression, const RankedNetwork& network, const AdShowCounts& counts,
                         const std::optional<std::string>& loadRequestId) const override;
    void LogAdImpressionClicked(const AdImpression& impression, const RankedNetwork& network) const override;
    void LogAdImpressionCompleted(const AdImpression& impression, const RankedNetwork& network,
                                  bool completed) const override;

private:
    // Never null after construction. The Log methods are const because they change nothing in this
    // object, though they send through the hub.
    std::shared_ptr<IAnalytics> analytics;
};

} // namespace VNCore::Ads

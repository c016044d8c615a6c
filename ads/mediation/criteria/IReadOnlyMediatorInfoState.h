#pragma once

#include "ads/mediation/AdLocation.h"
#include "ads/mediation/AdType.h"
#include "ads/mediation/AdsNamespaces.h"

#include <optional>
#include <vector>

namespace VNCore::Ads::Mediation::Info {

/// The shows of one ad type: in this session, in this session at one location, and ever.
struct AdShowCounts {
    int sessionOrder = 0;
    int sessionLocationOrder = 0;
    int userOrder = 0;
};

/// The history of shown ads as criteria read it. Without a type or a location, an answer covers them all.
class IReadOnlyMediatorInfoState {
public:
    virtual ~IReadOnlyMediatorInfoState() = default;

    virtual std::optional<TimeSpan> GetTimeSinceLastAdInSession(std::optional<AdType> adType = {}) const = 0;
    virtual TimeSpan GetTimeSinceSessionStarted() const = 0;
    virtual int GetAdsCountInSession(AdType adType, const std::optional<AdLocation>& location = {}) const = 0;
    virtual int GetAdsCountInLifetime(AdType adType, const std::optional<AdLocation>& location = {}) const = 0;
    /// The remembered shows that are younger than the window, the oldest first.
    virtual std::vector<DateTime> GetAdsTimestampsInInterval(AdType adType, const AdLocation& adLocation,
                                                             TimeSpan timeWindow) const = 0;
};

/// The history of shown ads as the mediators keep it.
class IMediatorInfoState : public IReadOnlyMediatorInfoState {
public:
    virtual void UpdateAdShowInfo(AdType adType, const AdLocation& adLocation) = 0;
    virtual AdShowCounts GetShowCounts(AdType adType, const AdLocation& adLocation) const = 0;
};

} // namespace VNCore::Ads::Mediation::Info

#pragma once

#include "framework/web/WebRequests.h"
#include "modules/analytics/IAnalytics.h"
#include "modules/appevents/IRatingProvider.h"

namespace VNCore {

/// Where the installation, the start of each session and the answer to the rating prompt are reported.
class IAppAnalytics {
public:
    virtual ~IAppAnalytics() = default;

    virtual void LogInstall(InternetStatus deviceStatus, bool resumedApp, TimeSpan loadingTime) const = 0;
    virtual void LogRating(RatingValue ratingOption) const = 0;
    virtual void LogSessionStart(InternetStatus deviceStatus, bool resumedApp, TimeSpan loadingTime) const = 0;
};

/// Reports them to the analytics hub.
class AppAnalytics final : public IAppAnalytics {
public:
    explicit AppAnalytics(std::shared_ptr<IAnalytics> hub);

    void LogInstall(InternetStatus deviceStatus, bool resumedApp, TimeSpan loadingTime) const override;
    void LogRating(RatingValue ratingOption) const override;
    void LogSessionStart(InternetStatus deviceStatus, bool resumedApp, TimeSpan loadingTime) const override;

private:
    std::shared_ptr<IAnalytics> analytics;
};

} // namespace VNCore

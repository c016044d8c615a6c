#pragma once

#include "framework/web/WebRequests.h"
#include "modules/analytics/IAnalytics.h"
#include "modules/appevents/IRatingProvider.h"

namespace VNCore {

/// Reports the installation, the start of each session and the answer to the rating prompt.
class AppAnalytics {
public:
    explicit AppAnalytics(std::shared_ptr<IAnalytics> hub);

    void LogInstall(InternetStatus deviceStatus, bool resumedApp, TimeSpan loadingTime) const;
    void LogRating(RatingValue ratingOption) const;
    void LogSessionStart(InternetStatus deviceStatus, bool resumedApp, TimeSpan loadingTime) const;

private:
    std::shared_ptr<IAnalytics> analytics;
};

} // namespace VNCore

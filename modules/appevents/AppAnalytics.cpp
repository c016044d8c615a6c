/*
 * Turns app milestones into named events with fixed parameter keys and sends them through the hub
 * it was given. Install and session start share one parameter builder, so their reports have the
 * same shape.
 */
#include "modules/appevents/AppAnalytics.h"

#include "framework/utilities/Extensions.h"

#include <cmath>

namespace VNCore {

static AnalyticsParameters StartParameters(InternetStatus deviceStatus, bool resumedApp, TimeSpan loadingTime)
{
    const auto milliseconds = float(std::chrono::duration<double, std::milli>(loadingTime).count());
    // The load time is rounded to whole milliseconds, with halves going to the even number by
    // default: 1234.5 is sent as 1234.
    return {{"device_status", ToLower(EnumName(deviceStatus))},
            {"resumed_app", resumedApp},
            {"load_duration_mili", std::nearbyint(milliseconds)}};
}

AppAnalytics::AppAnalytics(std::shared_ptr<IAnalytics> hub)
    : analytics(Extensions::ThrowIfNull(std::move(hub), "analytics"))
{
}

void AppAnalytics::LogInstall(InternetStatus deviceStatus, bool resumedApp, TimeSpan loadingTime) const
{
    analytics->SendEvent("vn_install", StartParameters(deviceStatus, resumedApp, loadingTime));
}

void AppAnalytics::LogRating(RatingValue ratingOption) const
{
    // Indexed by the number of the RatingValue, so the order must match the enum: Never is 2 and
    // gives "never". A value past the end makes at() throw.
    constexpr std::array Names{"rate", "later", "never"};
    analytics->SendEvent("vn_rating", {{"rating", Names.at(std::size_t(ratingOption))}});
}

void AppAnalytics::LogSessionStart(InternetStatus deviceStatus, bool resumedApp, TimeSpan loadingTime) const
{
    analytics->SendEvent("vn_session_start", StartParameters(deviceStatus, resumedApp, loadingTime));
}

} // namespace VNCore

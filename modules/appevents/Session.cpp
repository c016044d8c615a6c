/*
 * Reports a session, counts it in a user property and then tells the subscribers, both at start-up
 * and after a long absence. The time marked when the app goes away decides whether a return
 * counts.
 */
#include "modules/appevents/Session.h"

#include "framework/utilities/Extensions.h"
#include "modules/analytics/VNAnalytics.h"

namespace VNCore {

Session::Session(std::chrono::seconds interval, std::shared_ptr<ITimeService> clock,
                 std::shared_ptr<IUserPropertyManager> userProperties, std::shared_ptr<IAppAnalytics> analytics)
    : sessionIntervalInSeconds(interval), timeService(Extensions::ThrowIfNull(std::move(clock), "timeService")),
      userPropertyManager(Extensions::ThrowIfNull(std::move(userProperties), "userPropertyManager")),
      appAnalytics(Extensions::ThrowIfNull(std::move(analytics), "appAnalytics"))
{
}

void Session::CheckAbsence()
{
    // The absence must be strictly longer than the interval: with 1800 s, exactly 1800 s starts
    // nothing and 1800.2 s does. Without a mark there is nothing to measure.
    if (lastMarkedSessionTime && timeService->UtcNow() - *lastMarkedSessionTime > sessionIntervalInSeconds)
        StartSession();
}

void Session::StartSession()
{
    appAnalytics->LogSessionStart(WebRequests::GetInternetStatus(), true, TimeSpan::zero());
    userPropertyManager->IncrementUserProperty("cumulative_sessions", 1);
    // One return can bring both a resume and a focus notice. Clearing the mark makes the second
    // find nothing, so the session is not counted twice.
    lastMarkedSessionTime.reset();
    SessionStart.Raise(*this);
}

std::shared_ptr<Session> SessionFactory::Create(std::chrono::seconds interval,
                                                std::shared_ptr<IAppAnalytics> appAnalytics,
                                                std::shared_ptr<ITimeService> timeService)
{
    return std::make_shared<Session>(interval, timeService ? timeService : NativeTimeService::Instance(),
                                     VNAnalytics::Instance(), std::move(appAnalytics));
}

} // namespace VNCore

/*
 * Reduces the app's life-cycle notices to two steps, marking when the player left and checking the
 * length of the absence on return. Initialize starts the first session without any check, so a
 * subscriber to SessionStart must be added before it to hear that one.
 */
#pragma once

#include "framework/app/IVNAppComponent.h"
#include "framework/timers/TimeService.h"
#include "modules/appevents/AppAnalytics.h"
#include "modules/appevents/ISession.h"

namespace VNCore {

/// Starts a session with the app, and another whenever the app returns from an absence longer than the interval.
class Session : public ISession, public IVNAppComponent {
public:
    Session(std::chrono::seconds interval, std::shared_ptr<ITimeService> clock,
            std::shared_ptr<IUserPropertyManager> userProperties, std::shared_ptr<IAppAnalytics> analytics);

    void Initialize() override { StartSession(); }
    void NotifyAppPause() override { MarkAbsence(); }
    void NotifyLostFocus() override { MarkAbsence(); }
    void NotifyAppResume() override { CheckAbsence(); }
    void NotifyGotFocus() override { CheckAbsence(); }

private:
    // A later notice overwrites the mark, so after a pause followed by a loss of focus the absence
    // counts from the second.
    void MarkAbsence() { lastMarkedSessionTime = timeService->UtcNow(); }
    void CheckAbsence();
    void StartSession();

    // Empty until the first absence, and again after each session start.
    std::optional<DateTime> lastMarkedSessionTime;
    std::chrono::seconds sessionIntervalInSeconds;
    std::shared_ptr<ITimeService> timeService;
    std::shared_ptr<IUserPropertyManager> userPropertyManager;
    std::shared_ptr<IAppAnalytics> appAnalytics;
};

namespace SessionFactory {
// A null time service selects the native one.
std::shared_ptr<Session> Create(std::chrono::seconds interval, std::shared_ptr<IAppAnalytics> appAnalytics,
                                std::shared_ptr<ITimeService> timeService = nullptr);
}

} // namespace VNCore

/*
 * Collects notifications from the registered providers, moves those that would fire in the quiet
 * hours, gives them unique ids and hands them to the notification system. The order matters: the
 * delay must be final before a notification is sent. The id counter outlives a round, so later
 * rounds continue above the earlier ids.
 */
#include "game/shell/notifications/LocalNotificationController.h"

#include "framework/logging/VNDebug.h"

#include <fmt/chrono.h>

namespace Zarvex {
namespace {

using namespace std::chrono;

/// What the device's clock will show when the notification fires.
sys_seconds LocalFireTime(const VNLocalNotification& notification)
{
    const sys_seconds instant = floor<seconds>(Time::UtcNow()) + seconds(notification.secondsToTrigger);
    // The offset is the one in force at the firing instant, not now, so a change to or from summer
    // time in between is counted.
    return instant + Time::LocalOffset(instant);
}

} // namespace

LocalNotificationController::LocalNotificationController(VNNotificationSystem* system) : notificationSystem(system)
{
    // A null system is logged here and does not stop construction; the calls that need it throw
    // later, in System().
    if (system)
        system->RequestNotificationPermission();
    else
        VNDebug::LogError("Assertion Failed!");
}

void LocalNotificationController::RegisterNotificationProvider(std::shared_ptr<INotificationProvider> provider)
{
    if (std::ranges::count(notificationProviders, provider) == 0)
        notificationProviders.push_back(std::move(provider));
}

void LocalNotificationController::UnregisterNotificationProvider(const std::shared_ptr<INotificationProvider>& provider)
{
    std::erase(notificationProviders, provider);
}

void LocalNotificationController::SendNotifications()
{
    for (const auto& provider : notificationProviders) {
        // One provider's whole round, from asking to scheduling, is a single step.
        RunLogged([&] {
            std::vector<VNLocalNotification> notifications = provider->OnApplicationLoseFocusNotificationsList();
            PostponeDisturbingNotifications(notifications);
            ScheduleNotifications(notifications);
        });
    }
}

void LocalNotificationController::CleanNotifications()
{
    System().CleanNotifications();
}

void LocalNotificationController::EnableNotifications()
{
    System().EnableNotifications();
}

void LocalNotificationController::DisableNotifications()
{
    System().DisableNotifications();
}

bool LocalNotificationController::IsLocalNotificationAllowed() const
{
    return System().IsNotificationAllowed();
}

void LocalNotificationController::PostponeDisturbingNotifications(std::vector<VNLocalNotification>& notifications) const
{
    // Without the resource there are no quiet hours, and the delays stay as the providers set
    // them.
    if (!localNotificationConfig)
        return;

    for (VNLocalNotification& notification : notifications) {
        const sys_seconds fireTime = LocalFireTime(notification);
        // Subtracting the local midnight leaves the seconds since then, the form that the quiet
        // hours are compared in.
        const seconds timeOfDay = fireTime - floor<days>(fireTime);
        if (!localNotificationConfig->IsValidTime(timeOfDay))
            notification.secondsToTrigger += localNotificationConfig->DelayToSendNotification(timeOfDay).count();

        // The time is computed again because the delay may have grown. It already includes the
        // local offset, so it is formatted as UTC; a local conversion would add the offset twice.
        const std::tm shown = fmt::gmtime(std::time_t(LocalFireTime(notification).time_since_epoch().count()));
        VNDebug::Log(fmt::format("[LocalNotificationController] Will notify at {:%Y-%m-%d %H:%M:%S}", shown));
    }
}

void LocalNotificationController::ScheduleNotifications(const std::vector<VNLocalNotification>& notifications)
{
    for (const VNLocalNotification& notification : notifications)
        ScheduleNotification(notification);
}

void LocalNotificationController::ScheduleNotification(VNLocalNotification notification)
{
    // The provider's id is a lower bound. Two notifications with id 100 get 100 and 101, a
    // following 300 stays 300, and a 100 in the next round becomes 301.
    notification.id = std::max(notification.id, nextAvailableNotification);
    nextAvailableNotification = notification.id + 1;
    System().Send(notification);
    VNDebug::Log(fmt::format("[LocalNotificationController] Scheduled notification. Seconds={} Id={} Type={}",
                             notification.secondsToTrigger, notification.id, notification.type));
}

VNNotificationSystem& LocalNotificationController::System() const
{
    // The QPointer also turns null when the system is destroyed, so this is checked on each use
    // and not just at construction.
    if (!notificationSystem)
        throw std::logic_error("There is no notification system");
    return *notificationSystem;
}

} // namespace Zarvex

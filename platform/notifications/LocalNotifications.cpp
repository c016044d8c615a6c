/*
 * Keeps no schedule in memory: each change reads the stored one, alters that copy and hands the
 * whole of it to Store.
 */
#include "platform/notifications/LocalNotifications.h"

#include "engine/device/Settings.h"
#include "platform/StandInSupport.h"

namespace Platform {

constexpr std::string_view ScheduleFile = "notifications";

// Compares with what is stored first, so that clearing while all entries are still ahead writes
// nothing.
static void Store(const Json& schedule)
{
    if (schedule != LocalNotifications::Schedule())
        RunLogged([&] { StandIn::Remember(ScheduleFile, schedule); });
}

Json LocalNotifications::Schedule()
{
    return StandIn::Recall(ScheduleFile);
}

void LocalNotifications::ClearGroupNotifications()
{
    const Json schedule = Schedule();
    Json pending = Json::object();
    for (const auto& [id, notification] : schedule.items()) {
        // Strictly later: an entry due at 5000 is kept at 4999 and dropped at 5000, as is one
        // without "due".
        if (notification.contains("due") && notification["due"] > StandIn::NowInMilliseconds())
            pending[id] = notification;
    }
    Store(pending);
}

int LocalNotifications::GetNotificationClickedId() const
{
    return Settings::Get("device.clickedNotificationId", -1);
}

void LocalNotifications::SetNotification(const NotificationRequest& request)
{
    Json schedule = Schedule();
    // The id as text is the key, so a second request replaces the first. A delay of 60000 asked
    // for at 1000000 is due at 1060000.
    schedule[std::to_string(request.id)] = {{"due", StandIn::NowInMilliseconds() + request.delayMilliseconds},
                                            {"delayMilliseconds", request.delayMilliseconds},
                                            {"title", request.title},
                                            {"message", request.message}};
    Store(schedule);
}

void LocalNotifications::CancelNotification(int id)
{
    Json schedule = Schedule();
    schedule.erase(std::to_string(id));
    Store(schedule);
}

} // namespace Platform

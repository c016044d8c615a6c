/*
 * Loads a daily window from a resource and does the clock arithmetic on it. A caller first asks
 * whether a time is outside the window, and if not, how long to wait.
 */
#include "game/shell/notifications/LocalNotificationConfig.h"

#include "engine/core/JsonFields.h"
#include "engine/device/Resources.h"

namespace Zarvex {

using namespace std::chrono;
using Engine::JsonFields::Integer;

std::optional<LocalNotificationConfig> LocalNotificationConfig::Load()
{
    const auto asset = Engine::Resources::LoadJson("LocalNotifications/LocalNotificationConfig");
    if (!asset)
        return std::nullopt;
    return LocalNotificationConfig{Integer(*asset, "finalHours"), Integer(*asset, "finalMinutes"),
                                   Integer(*asset, "initialHours"), Integer(*asset, "initialMinutes")};
}

auto LocalNotificationConfig::GetInitialTime() const -> TimeOfDay
{
    return hours(initialHours) + minutes(initialMinutes);
}

auto LocalNotificationConfig::GetEndTime() const -> TimeOfDay
{
    return hours(finalHours) + minutes(finalMinutes);
}

bool LocalNotificationConfig::IsValidTime(TimeOfDay time) const
{
    const bool isBeforeStart = time < GetInitialTime();
    const bool isAfterEnd = time > GetEndTime();
    // From 22:00 to 08:00 the start is the later end, so a valid time must lie between them: 12:00
    // is before 22:00 and after 08:00.
    return GetInitialTime() <= GetEndTime() ? isBeforeStart || isAfterEnd : isBeforeStart && isAfterEnd;
}

seconds LocalNotificationConfig::DelayToSendNotification(TimeOfDay time) const
{
    // Expects a time inside the window. For an end at 08:00, 23:30 gives 24 h - 23.5 h + 8 h = 8.5
    // h.
    return time <= GetEndTime() ? GetEndTime() - time : days(1) - time + GetEndTime();
}

} // namespace Zarvex

#pragma once

#include <chrono>
#include <optional>

namespace Zarvex {

/// The quiet hours, in which no notification may fire. Both ends belong to them, and they may run over midnight.
struct LocalNotificationConfig {
    /// Since local midnight.
    using TimeOfDay = std::chrono::seconds;

    /// None when the resource is missing.
    static std::optional<LocalNotificationConfig> Load();

    TimeOfDay GetInitialTime() const;
    TimeOfDay GetEndTime() const;
    /// True outside the quiet hours.
    bool IsValidTime(TimeOfDay time) const;
    /// Until they next end.
    std::chrono::seconds DelayToSendNotification(TimeOfDay time) const;

    int finalHours = 0;
    int finalMinutes = 0;
    int initialHours = 0;
    int initialMinutes = 0;
};

} // namespace Zarvex

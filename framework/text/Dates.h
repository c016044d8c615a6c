#pragma once

#include "framework/VNCore.h"

#include <optional>
#include <string>
#include <string_view>

namespace VNCore {

/// The first moment of the year 1, which stands for "never" in stored data.
inline constexpr DateTime MinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// A date and time as a wall calendar shows it, for the few stored dates that are not in UTC.
struct CalendarTime {
    DateTime shown = MinDateTime;
    /// What its zone adds to UTC; none when it names no zone.
    std::optional<std::chrono::minutes> offset;

    /// The device's own reading of an instant.
    static CalendarTime Local(DateTime instant);

    /// A time without a zone counts as UTC.
    DateTime ToUtc() const { return shown - offset.value_or(std::chrono::minutes(0)); }
    bool operator==(const CalendarTime&) const = default;
};

/// ISO 8601 with up to seven fraction digits: "2020-01-02T03:04:05.5Z".
std::string ToIsoText(DateTime instant);
/// The same, ending in the offset ("+01:00") or in nothing.
std::string ToIsoText(const CalendarTime& time);

/// Reads ISO 8601, in which the time, the seconds, the fraction and the zone may be left out.
std::optional<CalendarTime> ParseCalendarTime(std::string_view text);
std::optional<DateTime> ParseIsoDate(std::string_view text);

/// Fills runs of y, M, d, H, h (12-hour clock), m, s and f (fraction) with as many digits; the rest stays.
std::string FormatDate(DateTime time, std::string_view pattern);
/// "[-][d.]hh:mm:ss[.fffffff]"
std::string FormatDuration(TimeSpan span);

double ToSeconds(TimeSpan span);
TimeSpan FromSeconds(double seconds);

} // namespace VNCore

/*
 * Writes instants, calendar times and durations as text and reads the first two back. Each writer
 * ends in FormatDate, the ISO ones by way of WithoutZone. ParseCalendarTime does the reading and
 * keeps the zone's offset, which ParseIsoDate then folds into UTC.
 */
#include "framework/text/Dates.h"

#include <QRegularExpression>

#include <cmath>

namespace VNCore {

using namespace std::chrono;

constexpr int FractionDigits = 7;

static std::string WithoutZone(DateTime time)
{
    std::string text = FormatDate(time, "yyyy-MM-ddTHH:mm:ss.fffffff");
    // The point ends the run of zeros, so those of the seconds stay: "10.5000000" becomes "10.5",
    // and "10.0000000" becomes "10." and then "10".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

CalendarTime CalendarTime::Local(DateTime instant)
{
    // Cut to whole minutes before it is added, so that ToUtc subtracts exactly what was added.
    const auto offset = duration_cast<minutes>(Time::LocalOffset(instant));
    return {instant + offset, offset};
}

std::string ToIsoText(DateTime instant)
{
    return WithoutZone(instant) + 'Z';
}

std::string ToIsoText(const CalendarTime& time)
{
    if (!time.offset)
        return WithoutZone(time.shown);
    // The sign is written apart from the size: -210 minutes give '-', 210 / 60 = 3 and 210 % 60 =
    // 30, so "-03:30".
    const auto size = abs(*time.offset).count();
    return fmt::format("{}{}{:02}:{:02}", WithoutZone(time.shown), *time.offset < 0min ? '-' : '+', size / 60,
                       size % 60);
}

std::optional<CalendarTime> ParseCalendarTime(std::string_view text)
{
    // Follows the order of the capturing parentheses in the pattern; a new pair there shifts these
    // numbers.
    enum Group { Year = 1, Month, Day, Hour, Minute, Second, Fraction, Zone, ZoneHours, ZoneMinutes };
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        R"((\d{4})-(\d\d)-(\d\d)(?:[T ]([01]\d|2[0-3]):([0-5]\d)(?::([0-5]\d)(?:\.(\d+))?)?)"
        R"((Z|[+-]([01]\d):?([0-5]\d))?)?)"));

    const auto match = form.match(QString::fromLatin1(text.data(), qsizetype(text.size())));
    const auto number = [&](Group group) { return match.captured(group).toInt(); };
    const year_month_day date = year(number(Year)) / number(Month) / number(Day);
    // A group that took no part reads as 0, so a failed match gets this far and is rejected here.
    // The calendar type accepts a year 0, hence the extra test.
    if (!match.hasMatch() || !date.ok() || number(Year) == 0)
        return std::nullopt;

    // Seven digits are a count of ticks: "5" is padded to 5000000, half a second, and "123456789"
    // is cut to 1234567.
    const TimeSpan fraction(match.captured(Fraction).leftJustified(FractionDigits, '0', true).toInt());
    CalendarTime time{.shown = sys_days(date) + hours(number(Hour)) + minutes(number(Minute)) +
                               seconds(number(Second)) + fraction};
    // 'Z' captures no hours or minutes and so gives an offset of 0, while a missing zone gives
    // none.
    if (const QString zone = match.captured(Zone); !zone.isEmpty())
        time.offset = (hours(number(ZoneHours)) + minutes(number(ZoneMinutes))) * (zone.startsWith('-') ? -1 : 1);
    return time;
}

std::optional<DateTime> ParseIsoDate(std::string_view text)
{
    const auto time = ParseCalendarTime(text);
    return time ? std::optional(time->ToUtc()) : std::nullopt;
}

std::string FormatDate(DateTime time, std::string_view pattern)
{
    // Rounds down even before 1970, so the time of day is never negative: one hour before the
    // epoch is 23:00 of the previous day.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);

    const auto field = [&](char letter, std::size_t width) {
        const auto padded = [width](auto value) { return fmt::format("{:0{}}", value, width); };
        switch (letter) {
        case 'y':
            return padded(width <= 2 ? int(date.year()) % 100 : int(date.year()));
        case 'M':
            return padded(unsigned(date.month()));
        case 'd':
            return padded(unsigned(date.day()));
        case 'H':
            return padded(clock.hours().count());
        case 'h':
            return padded(make12(clock.hours()).count());
        case 'm':
            return padded(clock.minutes().count());
        case 's':
            return padded(clock.seconds().count());
        case 'f':
            return fmt::format("{:0{}}", clock.subseconds().count(), FractionDigits).substr(0, width);
        default:
            return std::string(width, letter);
        }
    };

    std::string text;
    while (!pattern.empty()) {
        // When the run reaches the end of the pattern, min turns npos into the length left.
        const std::size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += field(pattern.front(), run);
        pattern.remove_prefix(run);
    }
    return text;
}

std::string FormatDuration(TimeSpan span)
{
    const TimeSpan size = abs(span);
    std::string text = span < 0s ? "-" : "";
    if (size >= days(1))
        text += fmt::format("{}.", floor<days>(size).count());
    // Read as a moment after the epoch, 25 hours print as "01:00:00"; their whole day was written
    // above.
    return text + FormatDate(DateTime(size), size % 1s == 0s ? "HH:mm:ss" : "HH:mm:ss.fffffff");
}

double ToSeconds(TimeSpan span)
{
    return duration<double>(span).count();
}

TimeSpan FromSeconds(double seconds)
{
    return TimeSpan(std::llround(seconds * TimeSpan::period::den));
}

} // namespace VNCore

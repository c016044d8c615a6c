/*
 * Keeps the clock of the current run, which moves only when Advance is called. Each call updates
 * two timelines: unscaled time takes the full step, game time a capped and scaled one. Once
 * SetWallClock has been called, UtcNow follows unscaled time instead of the system clock.
 */
#include "engine/core/Time.h"

#include "engine/core/RunState.h"

#include <QDateTime>

#include <algorithm>
#include <atomic>

namespace Engine {

using namespace std::chrono;

namespace {

/// After a stall the game goes on where it was, instead of leaping ahead.
constexpr double LongestGameFrame = 1.0 / 3;

struct Clock {
    double delta = 0;
    double unscaledDelta = 0;
    double now = 0;
    std::atomic<double> unscaled = 0;
    std::int64_t frame = 0;
    float scale = 1;
    std::optional<DateTime> wallClockAtStart;

    TimeSpan SinceStart() const { return round<TimeSpan>(duration<double>(unscaled)); }
};

} // namespace

float Time::Delta()
{
    return float(RunState<Clock>().delta);
}

float Time::UnscaledDelta()
{
    return float(RunState<Clock>().unscaledDelta);
}

double Time::Now()
{
    return RunState<Clock>().now;
}

double Time::Unscaled()
{
    return RunState<Clock>().unscaled;
}

std::int64_t Time::Frame()
{
    return RunState<Clock>().frame;
}

float Time::Scale()
{
    return RunState<Clock>().scale;
}

void Time::SetScale(float scale)
{
    // Negative scales become 0, so game time can stand still but not run backwards.
    RunState<Clock>().scale = std::max(scale, 0.0f);
}

DateTime Time::UtcNow()
{
    const Clock& clock = RunState<Clock>();
    return clock.wallClockAtStart ? *clock.wallClockAtStart + clock.SinceStart() : floor<TimeSpan>(system_clock::now());
}

seconds Time::LocalOffset(DateTime instant)
{
    // The offset is the one in force at that instant, so daylight saving follows the date asked
    // about.
    return seconds(QDateTime::fromSecsSinceEpoch(floor<seconds>(instant).time_since_epoch().count()).offsetFromUtc());
}

void Time::SetWallClock(DateTime now)
{
    Clock& clock = RunState<Clock>();
    // Set to 12:00:00 at 10 unscaled seconds, the start becomes 11:59:50, and at 15 seconds UtcNow
    // gives 12:00:05.
    clock.wallClockAtStart = now - clock.SinceStart();
}

void Time::Advance(double seconds)
{
    Clock& clock = RunState<Clock>();
    clock.unscaledDelta = seconds;
    // The cap applies before the scale: a 2 second stall at scale 0.5 moves the game by about 0.17
    // seconds.
    clock.delta = std::min(seconds, LongestGameFrame) * clock.scale;
    clock.unscaled += seconds;
    clock.now += clock.delta;
    ++clock.frame;
}

} // namespace Engine

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace Engine {

/// Units of 100 ns: fine enough for stored dates, and wide enough for the years 1 to 9999.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// An instant, counted in UTC.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// The one clock. Frame times are seconds and stand still within a frame.
namespace Time {

float Delta();
float UnscaledDelta();
/// Game time since the start, which follows the time scale.
double Now();
/// Real time since the start; it never goes back.
double Unscaled();
std::int64_t Frame();

float Scale();
void SetScale(float scale);

/// The device's wall clock. Safe on any thread.
DateTime UtcNow();
/// What the device's time zone adds to UTC at that instant.
std::chrono::seconds LocalOffset(DateTime instant);

/// Sets the wall clock, which from then on moves with the frames alone.
void SetWallClock(DateTime now);
/// Begins a frame that lies this much real time after the last one.
void Advance(double seconds);

} // namespace Time
} // namespace Engine

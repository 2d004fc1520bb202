// Dates and times of day, in UTC and in the device's time zone.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/WallClock.h"

namespace holdout {

/// A date and time of day as a wall calendar shows it, in whichever zone its maker says.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The unit in which instants are stored: 100 nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// Stored instants count from 0001-01-01.
inline constexpr Ticks kTicksAtUnixEpoch{621'355'968'000'000'000};

DateTime ToLocalTime(engine::WallClock::Instant instant);
engine::WallClock::Instant FromLocalTime(DateTime local);
inline DateTime LocalNow() { return ToLocalTime(engine::WallClock::UtcNow()); }

/// By a `strftime` pattern, in whole seconds.
std::string FormatTime(const char* pattern, DateTime time);

} // namespace holdout

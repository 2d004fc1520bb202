#pragma once

#include <chrono>

/// The device's date and time. Safe on any thread.
namespace engine::WallClock {

using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

Instant UtcNow();

/// Detaches the clock from the device: from now on it moves only with the frames and with `Advance`.
void Set(Instant now);
/// Moves a detached clock, in either direction.
void Advance(double seconds);

} // namespace engine::WallClock

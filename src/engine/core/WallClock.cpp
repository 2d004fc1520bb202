/*
 * Reads the system clock until Set switches to a stored time, which Advance then moves.
 */
#include "engine/core/WallClock.h"

#include <atomic>
#include <cmath>
#include <cstdint>

namespace engine::WallClock {
namespace {

using std::chrono::microseconds;

std::atomic<bool> detached = false;
// Kept finer than the milliseconds handed out, so that short advances add up: three of 0.4 ms make
// 1.2 ms, not 0.
std::atomic<std::int64_t> detachedMicroseconds = 0;

} // namespace

Instant UtcNow() {
    using std::chrono::floor;
    if (!detached) return floor<Instant::duration>(std::chrono::system_clock::now());
    return Instant(floor<Instant::duration>(microseconds(detachedMicroseconds)));
}

void Set(Instant now) {
    // The time is stored before the flag, so a thread that sees the clock detached also finds a
    // time that was set.
    detachedMicroseconds = microseconds(now.time_since_epoch()).count();
    detached = true;
}

void Advance(double seconds) { detachedMicroseconds += std::llround(seconds * 1e6); }

} // namespace engine::WallClock

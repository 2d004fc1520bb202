/*
 * Turns a 64-bit state into numbers: each draw steps the state once through Next and maps the
 * result to a range.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

int RandomStream::Int(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits avoids overflow: INT_MIN to INT_MAX spans 4294967295.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Float(float min, float max) {
    constexpr int kBits = 24;
    // A float holds 24 bits exactly, and dividing by 16777215 lets the result reach max.
    const float unit = static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
    return min + (max - min) * unit;
}

RandomStream& Random::Shared() {
    static RandomStream stream{std::random_device()()};
    return stream;
}

} // namespace engine

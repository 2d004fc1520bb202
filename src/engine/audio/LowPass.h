#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine {

/// A two-pole low-pass over interleaved stereo samples. It is a state-variable filter, which stays stable while
/// its cutoff moves.
class LowPass {
public:
    static constexpr int kSampleRate = 44100;

    /// Filters in place, gliding from the last call's cutoff towards this one, in hertz; 0 opens the filter.
    void Process(std::span<std::int16_t> samples, float cutoff);

private:
    static constexpr float kOpen = 20000;
    struct Side {
        float band = 0, low = 0;
    };

    std::array<Side, 2> _sides;
    float _cutoff = kOpen;
};

} // namespace engine

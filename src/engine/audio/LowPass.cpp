/*
 * Moves the cutoff once for the whole buffer, then runs each interleaved sample through the state
 * of its own side.
 */
#include "engine/audio/LowPass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kGlideSeconds = 0.06f;
constexpr float kLowestCutoff = 10;
constexpr float kDamping = std::numbers::sqrt2_v<float>; ///< flat pass band, no resonance

} // namespace

void LowPass::Process(std::span<std::int16_t> samples, float cutoff) {
    const float target = cutoff > 0 ? std::clamp(cutoff, kLowestCutoff, kOpen) : kOpen;
    const std::size_t samplesPerSide = samples.size() / _sides.size();
    const float seconds = static_cast<float>(samplesPerSide) / kSampleRate;
    // A buffer of 1024 frames lasts 23 ms and covers 32% of the way in octaves, so from 20000
    // towards 200 Hz it reaches about 4560. The clamp above keeps the target positive, which the
    // ratio and the next call's division need.
    _cutoff *= std::pow(target / _cutoff, 1 - std::exp(-seconds / kGlideSeconds)); // evenly in octaves

    const float gain = std::tan(std::numbers::pi_v<float> * _cutoff / kSampleRate);
    const float feedback = 1 / (1 + gain * (gain + kDamping));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        Side& side = _sides[i % _sides.size()];
        const float band = feedback * (side.band + gain * (samples[i] - side.low));
        const float low = side.low + gain * band;
        side = {2 * band - side.band, 2 * low - side.low};
        samples[i] = static_cast<std::int16_t>(std::clamp<float>(low, INT16_MIN, INT16_MAX));
    }
}

} // namespace engine

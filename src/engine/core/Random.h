#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A small generator whose sequence depends on the seed alone, on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : _state(seed) {}

    /// Uniform in [min, max); `min` when the range is empty.
    int Int(int min, int max);
    /// Uniform in [min, max].
    float Float(float min = 0, float max = 1);
    /// The list must not be empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[static_cast<std::size_t>(Int(0, static_cast<int>(std::size(list))))];
    }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The generator that the whole game shares.
namespace Random {

RandomStream& Shared();
inline void Seed(std::uint64_t seed) { Shared() = RandomStream(seed); }
inline int Int(int min, int max) { return Shared().Int(min, max); }
inline float Float(float min = 0, float max = 1) { return Shared().Float(min, max); }
template <class List>
const auto& Pick(const List& list) {
    return Shared().Pick(list);
}

} // namespace Random
} // namespace engine

/*
 * Holds a colour as four floats, with the arithmetic to unpack it from hex, tint it and blend it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Red, green, blue and straight (not premultiplied) alpha, each 0..1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives r = 1, g = 128 / 255, about 0.5, and b = 0; bits above the lowest 24 are
        // masked off.
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }
    /// "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    // The factor is not clamped: from 0.2 to 0.6, a t of 1.5 gives 0.8.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

} // namespace engine

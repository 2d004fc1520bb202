#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
/// How full a bar is, 0..1. Empty when there is no whole.
inline float Fraction(int part, int whole) {
    return whole > 0 ? Clamp01(static_cast<float>(part) / static_cast<float>(whole)) : 0;
}

/// Zero for a vector of length 0.00001 or less.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2(0);
}

/// Degrees anticlockwise from +x, in -180..180.
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) / kRadiansPerDegree; }
inline Vec2 Direction(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}
inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 d = Direction(degrees);
    return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

/// Not clamped.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

inline int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
inline int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }

/// Towards zero. Saturates; NaN gives 0.
inline int TruncateToInt(double value) {
    return std::isnan(value) ? 0 : Saturate(static_cast<std::int64_t>(std::clamp(value, -1e18, 1e18)));
}
/// Ties go to the even number.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    Vec2 ClosestPoint(Vec2 p) const {
        return {std::max(min.x, std::min(p.x, max.x)), std::max(min.y, std::min(p.y, max.y))};
    }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Intersection(const Rect& r) const {
        return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
                {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
    }
    Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float d) { return {d, d, d, d}; }
};

/// A 2D affine map, given by where it puts the two axes and the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
        const Vec2 d = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
        return {d * scale.x, Vec2(-d.y, d.x) * scale.y, position};
    }
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    /// The box around the mapped rectangle.
    Rect Bounds(const Rect& r) const {
        const Vec2 first = Point(r.min);
        return Rect{first, first}
            .Including(Point(r.max))
            .Including(Point({r.min.x, r.max.y}))
            .Including(Point({r.max.x, r.min.y}));
    }
    bool Invertible() const { return x.x * y.y != x.y * y.x; }

    /// A map that flattens the plane has no inverse: the result then sends everything to zero.
    Affine Inverse() const {
        if (!Invertible()) return {Vec2(0), Vec2(0), Vec2(0)};
        const float determinant = x.x * y.y - x.y * y.x;
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};

} // namespace engine

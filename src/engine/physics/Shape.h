#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// A circle or a turned box at a place in the world. Touching counts as overlapping.
struct Shape {
    Vec2 center{0};
    float radius = 0; ///< Zero for a box.
    Vec2 half{0};     ///< Half the size of a box; zero for a circle.
    Vec2 axis{1, 0};  ///< The unit vector along a box's width.

    bool operator==(const Shape&) const = default;

    bool IsCircle() const { return half == Vec2(0); }
    Shape At(Vec2 place) const { return {place, radius, half, axis}; }
    Rect Bounds() const {
        const float c = std::abs(axis.x), s = std::abs(axis.y);
        const Vec2 reach = Vec2(half.x * c + half.y * s, half.x * s + half.y * c) + radius;
        return {center - reach, center + reach};
    }

    /// The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    bool TouchesSegment(Vec2 from, Vec2 to) const;
    /// The fraction of `travel` after which this shape runs into `other`, if it does more than graze it.
    std::optional<float> Sweep(Vec2 travel, const Shape& other) const;
};

/// Whether two rectangles overlap or touch. Without branches, for long scans that nearly always miss.
inline bool Touch(const Rect& a, const Rect& b) {
    return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y);
}

bool SegmentTouches(Vec2 from, Vec2 to, const Rect& rect);
float SegmentDistance(Vec2 from, Vec2 to, Vec2 point);

} // namespace engine

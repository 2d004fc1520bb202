/*
 * Geometry for circles and turned boxes: closest point, overlap, segment and sweep tests. Box
 * tests first bring the other party into the box's own frame, where the box is an upright
 * rectangle around the origin. Sweeps are handed to Box2D's time of impact solver instead.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_time_of_impact.h>

namespace engine {
namespace {

Vec2 Across(const Shape& box) { return {-box.axis.y, box.axis.x}; }

Vec2 ToLocal(const Shape& box, Vec2 point) {
    return {Dot(point - box.center, box.axis), Dot(point - box.center, Across(box))};
}

/// Whether one of the sides of `a` has all of `b` beyond it.
bool Separates(const Shape& a, const Shape& b) {
    // Here `a` is upright, so comparing bounds tests the two axes of `a`. Two boxes are apart if
    // either one's axes separate them, hence the calls both ways round in Overlaps.
    const Shape seenFromA{ToLocal(a, b.center), 0, b.half, {Dot(b.axis, a.axis), Dot(b.axis, Across(a))}};
    return !Touch({-a.half, a.half}, seenFromA.Bounds());
}

void Describe(const Shape& shape, Vec2 travel, b2Vec2 (&corners)[4], b2DistanceProxy& proxy, b2Sweep& sweep) {
    const Vec2 u = shape.axis * shape.half.x, v = Across(shape) * shape.half.y;
    int count = 0;
    for (const Vec2 corner : {-u - v, u - v, u + v, v - u}) corners[count++].Set(corner.x, corner.y);
    // The corners are relative to the centre, so those of a circle coincide and one point with a
    // radius is enough.
    proxy.Set(corners, shape.IsCircle() ? 1 : count, shape.radius);

    sweep.localCenter.SetZero();
    sweep.c0.Set(shape.center.x, shape.center.y);
    sweep.c = sweep.c0 + b2Vec2(travel.x, travel.y);
    sweep.a0 = sweep.a = sweep.alpha0 = 0;
}

} // namespace

Vec2 Shape::ClosestPoint(Vec2 point) const {
    // A point at the very centre returns here, before a zero vector would be normalized.
    if (IsCircle()) return Distance(point, center) <= radius ? point : center + Normalized(point - center) * radius;
    const Vec2 local = ToLocal(*this, point), closest = Rect{-half, half}.ClosestPoint(local);
    return closest == local ? point : center + axis * closest.x + Across(*this) * closest.y;
}

bool Shape::Overlaps(const Shape& other) const {
    if (!IsCircle())
        return other.IsCircle() ? other.Overlaps(*this) : !Separates(*this, other) && !Separates(other, *this);
    const Vec2 local = ToLocal(other, center);
    const Vec2 gap = local - Rect{-other.half, other.half}.ClosestPoint(local);
    return Dot(gap, gap) <= (radius + other.radius) * (radius + other.radius);
}

bool Shape::TouchesSegment(Vec2 from, Vec2 to) const {
    if (IsCircle()) return SegmentDistance(from, to, center) <= radius;
    return SegmentTouches(ToLocal(*this, from), ToLocal(*this, to), {-half, half});
}

std::optional<float> Shape::Sweep(Vec2 travel, const Shape& other) const {
    // The proxies keep pointers to these arrays, which therefore have to outlive the
    // b2TimeOfImpact call.
    b2Vec2 ownCorners[4], otherCorners[4];
    b2TOIInput input;
    Describe(*this, travel, ownCorners, input.proxyA, input.sweepA);
    Describe(other, Vec2(0), otherCorners, input.proxyB, input.sweepB);
    input.tMax = 1;

    b2TOIOutput output;
    b2TimeOfImpact(&output, &input);
    if (output.state == b2TOIOutput::e_separated) return {};
    return output.t;
}

bool SegmentTouches(Vec2 from, Vec2 to, const Rect& rect) {
    if (!Touch(Rect{from, from}.Including(to), rect)) return false;
    const Vec2 normal{from.y - to.y, to.x - from.x}, half = rect.Size() / 2.f;
    // The segment's normal is the last axis that could separate them. From (0,0) to (4,4) with a 2
    // by 2 rectangle around (4,0), the bounds touch, but 16 > 4 + 4, so it misses.
    return std::abs(Dot(normal, rect.Center() - from)) <= std::abs(normal.x) * half.x + std::abs(normal.y) * half.y;
}

float SegmentDistance(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = to - from;
    const float squared = Dot(along, along);
    // A segment of no length would divide by zero, so it is treated as the point `from`.
    return Distance(point, squared > 0 ? from + along * Clamp01(Dot(point - from, along) / squared) : from);
}

} // namespace engine

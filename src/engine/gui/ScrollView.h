#pragma once

#include "engine/gui/EventTrigger.h"
#include "engine/gui/Layout.h"

namespace engine {

/// Lets the player drag a larger child behind its object's rectangle, with inertia and elastic ends, on unscaled time.
class ScrollView final : public Component {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : _axis(axis) {}

    /// A child whose anchors and pivot lie on the top edge (on the left edge, when horizontal).
    Ref<Object> content;

    /// Canvas units scrolled from the start; outside 0..`MaxOffset` while stretched.
    float Offset() const;
    float MaxOffset() const;
    /// Clamped; stops the motion.
    void SetOffset(float offset);
    /// Brings something in the content as near to the middle as the ends allow.
    void ScrollTo(const Object& item);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    /// The component of a local vector in the direction in which the content moves as the offset grows.
    float Forwards(Vec2 vector) const { return _axis == Axis::Vertical ? vector.y : -vector.x; }
    float Extent(const Object& object) const { return std::abs(Forwards(object.Size())); }
    float Overshoot(float offset) const { return offset - std::clamp(offset, 0.f, MaxOffset()); }
    void Move(float offset);
    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void Coast(float seconds);

    Axis _axis;
    bool _dragging = false;
    float _grip = 0; ///< The offset less the pointer's place, when the drag began.
    float _velocity = 0, _lastOffset = 0;
};

} // namespace engine

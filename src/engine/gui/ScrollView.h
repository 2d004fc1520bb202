#pragma once

#include "engine/gui/EventTrigger.h"

namespace engine {

/// Lets the player drag a taller child behind its object's rectangle, with inertia and elastic ends, on unscaled time.
class ScrollView final : public Component {
public:
    /// A child whose anchors and pivot lie on the top edge.
    Ref<Object> content;

    /// Canvas units scrolled from the start; outside 0..`MaxOffset` while stretched.
    float Offset() const;
    float MaxOffset() const;
    /// Clamped; stops the motion.
    void SetOffset(float offset);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    float Overshoot(float offset) const { return offset - std::clamp(offset, 0.f, MaxOffset()); }
    void Move(float offset);
    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void Coast(float seconds);

    bool _dragging = false;
    float _grip = 0; ///< The offset less the pointer's place, when the drag began.
    float _velocity = 0, _lastOffset = 0;
};

} // namespace engine

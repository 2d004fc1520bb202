/*
 * Scrolls by writing the content's anchored y, which is itself the offset, so no second copy can
 * drift from it. During a drag the pointer events set the offset and the update only measures
 * speed; after release the update moves the content with that speed. Each path splits a wanted
 * offset into its clamped part and its overshoot, and differs in how much of the overshoot it
 * shows.
 */
#include "engine/gui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/gui/Canvas.h"

namespace engine {
namespace {

/// Of a drag past an end, this share shows at first, and ever less as the stretch nears the view's length.
constexpr float kStretch = 0.55f;
// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f, kFrictionPastEnd = 30, kSpringBack = 12, kVelocitySmoothing = 20;
// Exponential decay only creeps towards its end, so below these limits the motion is cut off.
constexpr float kRestSpeed = 4;       ///< Canvas units per second.
constexpr float kRestDistance = 0.5f; ///< Canvas units.

} // namespace

float ScrollView::Offset() const { return content ? content->AnchoredPosition().y : 0; }

float ScrollView::MaxOffset() const { return content ? std::max(0.f, content->Size().y - GetObject().Size().y) : 0; }

void ScrollView::SetOffset(float offset) {
    // Comes before the clamp, which reads the sizes of content and view.
    Canvas::Refresh();
    _velocity = 0;
    Move(offset - Overshoot(offset));
}

void ScrollView::OnCreate() {
    GetObject().GetOrAdd<RectClip>();
    EventTrigger& trigger = GetObject().GetOrAdd<EventTrigger>();
    trigger.onDown.Add({this, [this](const PointerEvent&) { _velocity = 0; }});
    trigger.onBeginDrag.Add({this, &ScrollView::BeginDrag});
    trigger.onDrag.Add({this, &ScrollView::Drag});
    // The velocity is left alone, for Coast to carry on with.
    trigger.onEndDrag.Add({this, [this](const PointerEvent&) { _dragging = false; }});
}

void ScrollView::OnUpdate() {
    const float seconds = Time::UnscaledDelta();
    // The time step is a divisor below.
    if (seconds <= 0) return;
    if (!_dragging) return Coast(seconds);
    // Smoothing that does not depend on the frame rate: at 1/60 s, exp(-20 / 60) keeps about 72%
    // of the old speed. Holding still before release lets the speed fade, so the content is not
    // flung.
    _velocity = Lerp((Offset() - _lastOffset) / seconds, _velocity, std::exp(-kVelocitySmoothing * seconds));
    _lastOffset = Offset();
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = 0;
    // No update will spring a stretched content back while disabled, so it snaps into range.
    Move(Offset() - Overshoot(Offset()));
}

void ScrollView::Move(float offset) {
    if (!content || offset == Offset()) return;
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
}

void ScrollView::BeginDrag(const PointerEvent& event) {
    _dragging = true;
    _velocity = 0;
    _lastOffset = Offset();
    _grip = Offset() - GetObject().WorldToLocal(event.point).y;
}

void ScrollView::Drag(const PointerEvent& event) {
    const float wanted = _grip + GetObject().WorldToLocal(event.point).y;
    const float over = Overshoot(wanted);
    // In a view 600 long, 300 past the end shows as 165 / (1 + 165 / 600), about 129. However far
    // the drag goes, the stretch stays below 600.
    Move(wanted - over + over * kStretch / (1 + std::abs(over) * kStretch / GetObject().Size().y));
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset() + _velocity * seconds;
    const float over = Overshoot(offset);
    _velocity *= std::exp(-(over == 0 ? kFriction : kFrictionPastEnd) * seconds);
    if (std::abs(_velocity) < kRestSpeed) _velocity = 0;
    // At 1/60 s about 82% of the overshoot remains, so 50 becomes 41; under half a unit it lands
    // on the end exactly.
    Move(offset - over + (std::abs(over) < kRestDistance ? 0 : over * std::exp(-kSpringBack * seconds)));
}

} // namespace engine

#include "engine/gui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/gui/Canvas.h"

namespace engine {
namespace {

/// Of a drag past an end, this share shows at first, and ever less as the stretch nears the view's length.
constexpr float kStretch = 0.55f;
// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f, kFrictionPastEnd = 30, kSpringBack = 12, kVelocitySmoothing = 20;
constexpr float kRestSpeed = 4;       ///< Canvas units per second.
constexpr float kRestDistance = 0.5f; ///< Canvas units.

} // namespace

float ScrollView::Offset() const { return content ? Forwards(content->AnchoredPosition()) : 0; }

float ScrollView::MaxOffset() const { return content ? std::max(0.f, Extent(*content) - Extent(GetObject())) : 0; }

void ScrollView::SetOffset(float offset) {
    Canvas::Refresh();
    _velocity = 0;
    Move(offset - Overshoot(offset));
}

void ScrollView::ScrollTo(const Object& item) {
    Canvas::Refresh();
    const Vec2 place = GetObject().WorldToLocal(item.WorldRect().Center());
    SetOffset(Offset() + Forwards(GetObject().LocalRect().Center() - place));
}

void ScrollView::OnCreate() {
    GetObject().GetOrAdd<RectClip>();
    EventTrigger& trigger = GetObject().GetOrAdd<EventTrigger>();
    trigger.onDown.Add({this, [this](const PointerEvent&) { _velocity = 0; }});
    trigger.onBeginDrag.Add({this, &ScrollView::BeginDrag});
    trigger.onDrag.Add({this, &ScrollView::Drag});
    trigger.onEndDrag.Add({this, [this](const PointerEvent&) { _dragging = false; }});
}

void ScrollView::OnUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    if (!_dragging) return Coast(seconds);
    _velocity = Lerp((Offset() - _lastOffset) / seconds, _velocity, std::exp(-kVelocitySmoothing * seconds));
    _lastOffset = Offset();
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = 0;
    Move(Offset() - Overshoot(Offset()));
}

void ScrollView::Move(float offset) {
    if (!content || offset == Offset()) return;
    const Vec2 now = content->AnchoredPosition();
    content->SetAnchoredPosition(_axis == Axis::Vertical ? Vec2(now.x, offset) : Vec2(-offset, now.y));
}

void ScrollView::BeginDrag(const PointerEvent& event) {
    _dragging = true;
    _velocity = 0;
    _lastOffset = Offset();
    _grip = Offset() - Forwards(GetObject().WorldToLocal(event.point));
}

void ScrollView::Drag(const PointerEvent& event) {
    const float wanted = _grip + Forwards(GetObject().WorldToLocal(event.point));
    const float over = Overshoot(wanted);
    Move(wanted - over + over * kStretch / (1 + std::abs(over) * kStretch / Extent(GetObject())));
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset() + _velocity * seconds;
    const float over = Overshoot(offset);
    _velocity *= std::exp(-(over == 0 ? kFriction : kFrictionPastEnd) * seconds);
    if (std::abs(_velocity) < kRestSpeed) _velocity = 0;
    Move(offset - over + (std::abs(over) < kRestDistance ? 0 : over * std::exp(-kSpringBack * seconds)));
}

} // namespace engine

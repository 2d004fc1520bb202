#include "playtest/driver/Hands.h"

#include <optional>

#include "engine/core/WallClock.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Joystick.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "playtest/driver/Failure.h"
#include "playtest/driver/Sight.h"

namespace holdout::playtest {
namespace {

using Kind = Input::PointerReport::Kind;

constexpr int kFinger = 0, kThumb = 1;
constexpr int kDragFrames = 30;

/// The thumb on the joystick.
class Thumb {
public:
    Vec2 tilt{0};

    void BeforeFrame() {
        // A joystick that was reset under the thumb reads zero.
        const bool lost = !_joystick || (Length(_held) > _joystick->deadZone && _joystick->Direction() == Vec2(0));
        if (_pressPoint && (lost || tilt == Vec2(0))) Lift();
        if (tilt == Vec2(0) || (!_pressPoint && !Press())) return;
        _held = tilt;
        Input::Report(
            {Kind::Move, kThumb, _pressPoint.value() + _joystick->ring->WorldMatrix().Vector(tilt * _joystick->range)});
    }

private:
    bool Press() {
        if (!_joystick || !_joystick->IsLive()) _joystick = FindJoystick();
        if (!_joystick || _joystick->Direction() != Vec2(0) || _justLifted == Time::Frame()) return false;
        const Vec2 point = _joystick->ring->Position();
        const Object* hit = Canvas::Raycast(point);
        if (!hit || !hit->IsUnder(_joystick->GetObject())) return false;
        _pressPoint = point;
        Input::Report({Kind::Down, kThumb, point});
        return true;
    }

    void Lift() {
        Input::Report({Kind::Up, kThumb, _pressPoint.value()});
        _pressPoint.reset();
        _justLifted = Time::Frame();
    }

    static Joystick* FindJoystick() {
        for (const Object* panel : OpenPanels()) {
            if (auto* joystick = panel->GetInChildren<Joystick>()) return joystick;
        }
        return nullptr;
    }

    Ref<Joystick> _joystick;
    std::optional<Vec2> _pressPoint;
    Vec2 _held{0};
    std::uint64_t _justLifted = 0;
};

Thumb thumb;
std::function<void()> watcher;

Vec2 ReachablePoint(std::string_view target) {
    const Object& object = Require(target);
    if (const Object* cover = CoverOf(object)) throw Failure("{} is covered by {}", target, TargetOf(*cover));
    return VisibleRect(object).Center();
}

void Touch(Kind kind, Vec2 point) {
    Input::Report({kind, kFinger, point});
    Frame();
}

} // namespace

void Frame() {
    thumb.BeforeFrame();
    Application::RunFrame(kFrameSeconds);
    if (watcher) watcher();
}

void Wait(double seconds) {
    for (long long frames = std::llround(seconds * 60); frames > 0; --frames) Frame();
}

void WaitUntil(std::string_view what, const std::function<bool()>& condition, double limitSeconds) {
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited >= limitSeconds) throw Failure("waited {} s in vain for {}", limitSeconds, what);
        Frame();
    }
}

void WaitFor(std::string_view target, double limitSeconds) {
    WaitUntil(
        target, [&] { return CanTap(target); }, limitSeconds);
}

void Tap(std::string_view target) { Tap(ReachablePoint(target)); }

void Tap(Vec2 point) {
    Touch(Kind::Down, point);
    Touch(Kind::Up, point);
}

bool TryTap(std::string_view target) {
    if (!CanTap(target)) return false;
    Tap(target);
    return true;
}

void Drag(std::string_view from, std::string_view to) { Drag(ReachablePoint(from), VisibleRect(Require(to)).Center()); }

void Drag(Vec2 from, Vec2 to) {
    Touch(Kind::Down, from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Touch(Kind::Move, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    }
    Touch(Kind::Up, to);
}

void Stick(Vec2 tilt) { thumb.tilt = tilt; }

void Away(double seconds) {
    Application::GoOut();
    if (watcher) watcher();
    WallClock::Advance(seconds);
    Application::ComeBack();
    Frame();
}

FrameWatcher::FrameWatcher(std::function<void()> look) { watcher = std::move(look); }

FrameWatcher::~FrameWatcher() { watcher = nullptr; }

} // namespace holdout::playtest

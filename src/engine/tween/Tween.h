#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
struct TweenState;

/// Names a running animation of one value, or a sequence of them; harmless to use once that has ended.
///
/// A tween starts by itself, reads its start value when it (or its step of a sequence) begins, eases out-quad on
/// scaled time unless told otherwise, goes on while its target is inactive and dies with it. A killed tween never
/// completes.
class Tween {
public:
    Tween() = default;

    static Tween LocalMove(Object& object, Vec2 local, float seconds);
    static Tween AnchoredMove(Object& object, Vec2 anchored, float seconds);
    static Tween AnchoredMoveX(Object& object, float x, float seconds);
    static Tween AnchoredMoveY(Object& object, float y, float seconds);
    static Tween Scale(Object& object, Vec2 scale, float seconds);
    static Tween Scale(Object& object, float scale, float seconds) { return Scale(object, Vec2(scale), seconds); }
    /// To a local rotation, the shorter way round.
    static Tween Rotate(Object& object, float degrees, float seconds);
    /// To a local rotation, through every degree between the two numbers.
    static Tween Spin(Object& object, float degrees, float seconds);

    /// Any number field of a component: `Tween::Field(*group, group->alpha, 0, 0.3f)`.
    static Tween Field(Tracked& target, float& field, float to, float seconds);
    /// Any colour field of a component: `Tween::Field(*text, text->color, kWhite, 0.3f)`.
    static Tween Field(Tracked& target, Color& field, Color to, float seconds);
    /// Hands each value to `apply`. Its target is the callback's owner.
    static Tween Number(float from, float to, float seconds, Callback<float> apply);
    /// The same for whole numbers, rounded, and exact at both ends.
    static Tween Count(int from, int to, float seconds, Callback<int> apply);
    static Tween After(float seconds, Action action);

    /// An empty sequence, to be filled in the same frame. Its steps follow its clock. Killing a step, or the
    /// tweens of a step's target, kills the whole sequence, and so does the destruction of that target.
    static Tween Sequence();
    /// After everything so far.
    Tween Append(Tween step) const;
    /// Together with the step appended last.
    Tween Join(Tween step) const;
    Tween Insert(float atSeconds, Tween step) const;
    Tween Wait(float seconds) const;
    Tween Call(Action action) const { return Append(After(0, std::move(action))); }

    enum class Repeat { Restart, Yoyo };
    static constexpr int kForever = -1;

    Tween With(Ease ease) const;
    /// The end value counts from the start value.
    Tween Relative() const;
    Tween Delay(float seconds) const;
    Tween Unscaled() const;
    /// Not for the steps of a sequence, and a sequence only restarts.
    Tween Loop(int count = kForever, Repeat repeat = Repeat::Restart) const;
    /// Ties a tween or sequence to something for `Kill(target)` and for its lifetime.
    Tween Target(const Tracked& target) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    bool Active() const;
    explicit operator bool() const { return Active(); }
    void Kill() const;

    /// The target is the object for its moves, scales and turns, and the component for a `Field`.
    static void Kill(const Tracked& target);
    static bool IsTweening(const Tracked& target);

private:
    friend class Tweens;
    friend struct TweenState;
    Tween(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}
    TweenState* State() const;
    template <class T>
    Tween Set(T TweenState::*option, T value) const;

    std::uint32_t _index = 0, _generation = 0;
};

/// Advances every tween once a frame, in the order made.
class Tweens {
public:
    static void Update();
    static int Count();
};

} // namespace engine

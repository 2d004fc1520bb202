/*
 * Builds tweens and sequences on top of TweenState. A factory takes a state from Make, gives it a
 * Property, a subject and an end value, and returns only its name. Options and sequence calls look
 * the state up again through that name and do nothing to one that has ended. Start values of
 * object and field tweens are not read here but when the tween is first shown, so options may
 * follow in a chain.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Object.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

using Property = TweenState::Property;
using Value = TweenState::Value;

// Slots a type does not use are zero, so all four can be blended without knowing the type.
Value Pack(float v) { return {v}; }
Value Pack(Vec2 v) { return {v.x, v.y}; }
Value Pack(Color c) { return {c.r, c.g, c.b, c.a}; }

template <class T>
T Unpack(const Value& v) {
    const auto at = [&](std::size_t i) { return static_cast<float>(v[i]); };
    if constexpr (std::is_same_v<T, Color>) {
        return {at(0), at(1), at(2), at(3)};
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return {at(0), at(1)};
    } else {
        return at(0);
    }
}

// The cast from void* is valid only because Animate stores the address as an Object*; a property
// built on this must not be given another kind of subject.
Object& ObjectOf(const TweenState& state) { return *static_cast<Object*>(state.subject); }

// One constant per getter and setter pair. It has static storage, so a state can keep its address,
// and the lambdas capture nothing, so they convert to plain function pointers.
template <class T, T (Transform::*get)() const, void (Transform::*set)(T)>
constexpr Property kOfObject{[](const TweenState& s) { return Pack((ObjectOf(s).*get)()); },
                             [](const TweenState& s, const Value& v) { (ObjectOf(s).*set)(Unpack<T>(v)); }};

template <int axis>
constexpr Property kAnchoredAxis{[](const TweenState& s) { return Pack(ObjectOf(s).AnchoredPosition()[axis]); },
                                 [](const TweenState& s, const Value& v) {
                                     // Reads the position afresh at each write and replaces one
                                     // axis, so an X and a Y tween can run on the same object
                                     // without undoing each other.
                                     Vec2 position = ObjectOf(s).AnchoredPosition();
                                     position[axis] = Unpack<float>(v);
                                     ObjectOf(s).SetAnchoredPosition(position);
                                 }};

template <class T>
constexpr Property kField{[](const TweenState& s) { return Pack(*static_cast<T*>(s.subject)); },
                          [](const TweenState& s, const Value& v) { *static_cast<T*>(s.subject) = Unpack<T>(v); }};

// With no read function, Show keeps the `from` that Number has set.
constexpr Property kNumber{nullptr, [](const TweenState& s, const Value& v) { s.applyNumber(Unpack<float>(v)); }};
// Skips Unpack, whose narrowing to float would lose whole numbers such as 16777217.
constexpr Property kCount{nullptr, [](const TweenState& s, const Value& v) { s.applyCount(RoundToInt(v[0])); }};

// Keeps the address of `property`, which must therefore outlive the state. Returns the state
// rather than its name so that Number and Count can fill in the rest.
TweenState& Animate(const Property& property, Handle owner, void* subject, Value to, float seconds) {
    TweenState& state = TweenState::Make(seconds);
    state.property = &property;
    state.subjectHandle = owner;
    state.subject = subject;
    state.to = to;
    return state;
}

template <class T>
Tween Animate(const Property& property, Object& object, T to, float seconds) {
    return Animate(property, object.GetHandle(), &object, Pack(to), seconds).Name();
}

} // namespace

Tween Tween::LocalMove(Object& object, Vec2 local, float seconds) {
    return Animate(kOfObject<Vec2, &Transform::LocalPosition, &Transform::SetLocalPosition>, object, local, seconds);
}

Tween Tween::AnchoredMove(Object& object, Vec2 anchored, float seconds) {
    return Animate(kOfObject<Vec2, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition>, object, anchored,
                   seconds);
}

Tween Tween::AnchoredMoveX(Object& object, float x, float seconds) {
    return Animate(kAnchoredAxis<0>, object, x, seconds);
}

Tween Tween::AnchoredMoveY(Object& object, float y, float seconds) {
    return Animate(kAnchoredAxis<1>, object, y, seconds);
}

Tween Tween::Scale(Object& object, Vec2 scale, float seconds) {
    return Animate(kOfObject<Vec2, &Transform::LocalScale, &Transform::SetLocalScale>, object, scale, seconds);
}

Tween Tween::Rotate(Object& object, float degrees, float seconds) {
    // The end value stays as given; the flag makes Show shift the start value once the tween
    // begins.
    return Spin(object, degrees, seconds).Set(&TweenState::shorterWay, true);
}

Tween Tween::Spin(Object& object, float degrees, float seconds) {
    return Animate(kOfObject<float, &Transform::LocalRotation, &Transform::SetLocalRotation>, object, degrees, seconds);
}

Tween Tween::Field(Tracked& target, float& field, float to, float seconds) {
    return Animate(kField<float>, target.GetHandle(), &field, Pack(to), seconds).Name();
}

Tween Tween::Field(Tracked& target, Color& field, Color to, float seconds) {
    return Animate(kField<Color>, target.GetHandle(), &field, Pack(to), seconds).Name();
}

Tween Tween::Number(float from, float to, float seconds, Callback<float> apply) {
    // The owner is taken before `apply` is moved away. It becomes the subject handle, so the tween
    // ends when the owner dies.
    TweenState& state = Animate(kNumber, apply.Owner(), nullptr, Pack(to), seconds);
    state.from = Pack(from);
    state.applyNumber = std::move(apply);
    return state.Name();
}

Tween Tween::Count(int from, int to, float seconds, Callback<int> apply) {
    TweenState& state = Animate(kCount, apply.Owner(), nullptr, {static_cast<double>(to)}, seconds);
    state.from = {static_cast<double>(from)};
    state.applyCount = std::move(apply);
    return state.Name();
}

Tween Tween::After(float seconds, Action action) {
    // Has no property, so it writes nothing and only its clock and callbacks run.
    return TweenState::Make(seconds).Name().OnComplete(std::move(action));
}

// Starts with no length and grows with each step or wait. Left empty, it would complete at the
// next update in which time passes.
Tween Tween::Sequence() { return TweenState::Make(0).Name(); }

Tween Tween::Append(Tween step) const {
    // Must come before the step is added, since adding it moves the end. After appending 0.3 s and
    // 0.2 s, the second step starts at 0.3; joining 0.4 s then also starts at 0.3 and stretches
    // the sequence to 0.7.
    if (TweenState* state = State()) state->lastAppendAt = state->duration;
    return Join(step);
}

Tween Tween::Join(Tween step) const {
    const TweenState* state = State();
    return Insert(state ? state->lastAppendAt : 0, step);
}

Tween Tween::Insert(float atSeconds, Tween step) const {
    if (TweenState* state = State()) {
        state->AddStep(atSeconds, step);
    } else {
        // The step is already in use and would run by itself, so it is killed when its sequence
        // has ended.
        step.Kill();
    }
    return *this;
}

Tween Tween::Wait(float seconds) const {
    if (TweenState* state = State()) {
        // A step joined after this runs alongside the wait, while one appended starts when the
        // wait is over.
        state->lastAppendAt = state->duration;
        state->duration += std::max(0.f, seconds);
    }
    return *this;
}

template <class T>
Tween Tween::Set(T TweenState::*option, T value) const {
    // On an ended tween the value is dropped, and the chain goes on with the same name.
    if (TweenState* state = State()) state->*option = std::move(value);
    return *this;
}

Tween Tween::With(Ease ease) const { return Set(&TweenState::ease, ease); }
Tween Tween::Relative() const { return Set(&TweenState::relative, true); }
Tween Tween::Delay(float seconds) const { return Set(&TweenState::delay, seconds); }
Tween Tween::Unscaled() const { return Set(&TweenState::unscaled, true); }
Tween Tween::Loop(int count, Repeat repeat) const {
    // The count includes the first pass: 1 plays once, 3 plays three times, and anything below 1
    // repeats without end.
    return Set(&TweenState::loopsLeft, count).Set(&TweenState::repeat, repeat);
}
Tween Tween::Target(const Tracked& target) const { return Set(&TweenState::target, target.GetHandle()); }
Tween Tween::OnUpdate(Action action) const { return Set(&TweenState::onUpdate, std::move(action)); }
Tween Tween::OnComplete(Action action) const { return Set(&TweenState::onComplete, std::move(action)); }

bool Tween::Active() const { return State() != nullptr; }

void Tween::Kill() const {
    // Climbs to the outermost sequence first, since End only works downwards, from a sequence to
    // its steps.
    TweenState* state = State();
    while (state && state->sequence) state = state->sequence;
    if (state) state->End();
}

} // namespace engine

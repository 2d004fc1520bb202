/*
 * Keeps all tween states in one pool and runs them. Update advances those that are not steps;
 * Advance moves the clock and handles passes, and Show writes the value and passes the time on to
 * the steps. Callbacks may kill or create tweens midway, so `active` is checked again after them,
 * and ended states are recycled only once the loop in Update is done.
 */
#include "engine/tween/TweenState.h"

#include <deque>

#include "engine/core/Immortal.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Store {
    // A deque does not move its elements when it grows at the end, so pointers to states stay
    // valid.
    std::deque<TweenState> states;
    std::vector<TweenState*> inUse; ///< In the order made. Ended ones stay until the update is over.
    std::vector<TweenState*> spare;
};

} // namespace

TweenState& TweenState::Make(float seconds) {
    auto& store = Immortal<Store>();
    if (store.spare.empty()) {
        store.spare.push_back(&store.states.emplace_back());
        store.spare.back()->index = static_cast<std::uint32_t>(store.states.size() - 1);
    }
    TweenState& state = *store.inUse.emplace_back(store.spare.back());
    // A spare state was reset by Update, so only these two fields need setting.
    store.spare.pop_back();
    state.active = true;
    state.duration = std::max(0.f, seconds);
    return state;
}

void TweenState::AddStep(float at, Tween step) {
    TweenState* added = step.State();
    if (!added) return;
    added->sequence = this;
    // The step's delay and duration are read only now, so they must be set before it is added. At
    // 0.5 with delay 0.25 and duration 1, it starts at 0.75 and the sequence lasts at least 1.75.
    added->startsAt = at + added->delay;
    duration = std::max(duration, added->startsAt + added->duration);
    TweenState** link = &firstStep;
    while (*link) link = &(*link)->nextStep;
    *link = added;
}

void TweenState::Advance(float seconds) {
    if (Orphaned()) return End();
    if (seconds <= 0) return;
    elapsed += seconds;
    if (elapsed < delay) return;

    // Finishes every pass that a long frame covers: with duration 1, three loops and 2.5 s
    // elapsed, it shows two ends and leaves 0.5 s of the last pass. The delay stays in `elapsed`,
    // so it counts once. A zero duration would never leave the loop.
    while (elapsed - delay >= duration && loopsLeft != 1 && duration > 0) {
        Show(backwards ? 0 : duration);
        if (!active) return;
        elapsed -= duration;
        if (loopsLeft > 1) --loopsLeft;
        backwards = repeat == Tween::Repeat::Yoyo && !firstStep && !backwards;
        Rewind();
    }

    const float time = std::min(elapsed - delay, duration);
    Show(backwards ? duration - time : time);
    if (active && time >= duration) {
        // Ended before the callback, which thus finds the tween inactive.
        End();
        Log::Guard(onComplete);
    }
}

void TweenState::Show(float time) {
    if (property) {
        // Happens once per tween, not per pass, as Rewind leaves `begun` alone.
        if (!std::exchange(begun, true)) {
            if (property->read) from = property->read(*this);
            for (std::size_t i = 0; relative && i < to.size(); ++i) to[i] += from[i];
            // From 350 to 10 the remainder of -340 is 20, so the start becomes -10 and the turn
            // covers 20 degrees.
            if (shorterWay) from[0] = to[0] - std::remainder(to[0] - from[0], 360.0);
        }
        const double t = Eased(ease, duration > 0 ? time / duration : 1);
        Value value;
        for (std::size_t i = 0; i < value.size(); ++i) value[i] = from[i] * (1 - t) + to[i] * t;
        Log::Guard([&] { property->write(*this, value); });
    }
    ShowSteps(time);
    if (active) Log::Guard(onUpdate);
}

void TweenState::ShowSteps(float time) {
    for (TweenState* step = firstStep; step && active; step = step->nextStep) {
        if (step->stepDone || time < step->startsAt) continue;
        if (step->Orphaned()) return step->Name().Kill();
        // Marked before showing, so a finished step is shown once more at its full duration and
        // then skipped until a rewind.
        step->stepDone = time >= step->startsAt + step->duration;
        step->Show(step->stepDone ? step->duration : time - step->startsAt);
        if (active && step->stepDone) Log::Guard(step->onComplete);
    }
}

void TweenState::Rewind() {
    for (TweenState* step = firstStep; step; step = step->nextStep) {
        step->stepDone = false;
        step->Rewind();
    }
}

void TweenState::End() {
    active = false;
    for (TweenState* step = firstStep; step; step = step->nextStep) step->End();
}

TweenState* Tween::State() const {
    // A default Tween has generation 0, and the pool may still be empty.
    if (_generation == 0) return nullptr;
    TweenState& state = Immortal<Store>().states[_index];
    return state.generation == _generation && state.active ? &state : nullptr;
}

void Tween::Kill(const Tracked& target) {
    for (const TweenState* state : Immortal<Store>().inUse) {
        // Killing only clears flags and leaves `inUse` as it is, so the loop can go on.
        if (state->Targets(target.GetHandle())) state->Name().Kill();
    }
}

bool Tween::IsTweening(const Tracked& target) {
    return std::ranges::any_of(Immortal<Store>().inUse,
                               [&](const TweenState* state) { return state->Targets(target.GetHandle()); });
}

void Tweens::Update() {
    auto& store = Immortal<Store>();
    // The count is fixed beforehand, so tweens made by callbacks wait for the next update. An
    // index survives the vector growing.
    for (std::size_t i = 0, count = store.inUse.size(); i < count; ++i) {
        TweenState& state = *store.inUse[i];
        if (state.active && !state.sequence) state.Advance(state.unscaled ? Time::UnscaledDelta() : Time::Delta());
    }
    std::erase_if(store.inUse, [&](TweenState* state) {
        // The raised generation makes old names fail in State, and the reset drops the callbacks.
        if (state->active) return false;
        *state = {.index = state->index, .generation = state->generation + 1};
        store.spare.push_back(state);
        return true;
    });
}

int Tweens::Count() { return static_cast<int>(std::ranges::count_if(Immortal<Store>().inUse, &TweenState::active)); }

} // namespace engine

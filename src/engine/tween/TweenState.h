#pragma once

#include <array>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// What a `Tween` names. States are recycled, and never move in memory.
struct TweenState {
    /// Doubles, so that a count of any size is exact.
    using Value = std::array<double, 4>;

    /// How the animated value is reached from `subject`. A sequence or a bare delay has none.
    struct Property {
        Value (*read)(const TweenState&);
        void (*write)(const TweenState&, const Value&);
    };

    /// A fresh state, running from the next update.
    static TweenState& Make(float seconds);

    Tween Name() const { return {index, generation}; }
    bool Orphaned() const {
        return (subjectHandle.IsSet() && !subjectHandle.Alive()) || (target.IsSet() && !target.Alive());
    }
    bool Targets(Handle handle) const { return active && (subjectHandle == handle || target == handle); }

    void AddStep(float at, Tween step);
    void Advance(float seconds);
    /// Shows the moment `time` of one pass. It may end up killed by what that calls.
    void Show(float time);
    void ShowSteps(float time);
    void Rewind();
    /// Ends it and its steps.
    void End();

    std::uint32_t index = 0, generation = 1;
    bool active = false;

    const Property* property = nullptr;
    void* subject = nullptr; ///< Valid while `subjectHandle` is alive.
    Handle subjectHandle, target;
    Value from{}, to{};
    bool begun = false, relative = false, shorterWay = false, unscaled = false;

    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loopsLeft = 1;
    Tween::Repeat repeat = Tween::Repeat::Restart;
    bool backwards = false;

    Callback<float> applyNumber;
    Callback<int> applyCount;
    Action onUpdate, onComplete;

    // A sequence's steps are a list through `nextStep`.
    TweenState *sequence = nullptr, *firstStep = nullptr, *nextStep = nullptr;
    float startsAt = 0, lastAppendAt = 0;
    bool stepDone = false;
};

} // namespace engine

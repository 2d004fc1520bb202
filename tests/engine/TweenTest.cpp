/*
 * Checks tweens by letting simulated time pass and reading the object's transform at chosen
 * moments. A Tween is a handle to a running animation, and Tweens::Count shows whether finished,
 * killed or orphaned ones have left the running set.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "support/Frames.h"

namespace engine::test {
namespace {

TEST(Tween, ReadsItsStartWhenItBeginsEasesOutAndIgnoresActivity) {
    Object& object = Object::Create("a");
    Tween::LocalMove(object, {20, 0}, 1);
    object.SetLocalPosition({10, 0});
    object.SetActive(false);
    RunSeconds(0.5);
    // The start is read when the tween begins, so it is 10, not the 0 it had at creation. Halfway,
    // the default ease has covered 1 - 0.5 x 0.5 = 0.75 of the way: 10 + 7.5.
    EXPECT_NEAR(object.Position().x, 17.5f, 1e-3f);
    RunSeconds(0.6);
    EXPECT_EQ(object.Position().x, 20);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST(Tween, ASequenceChainsJoinsAndWaitsOnItsOwnClock) {
    Object& object = Object::Create("a");
    int done = 0;
    Time::SetScale(0);
    Tween::Sequence()
        .Append(Tween::Scale(object, 2, 1))
        .Wait(1)
        .Append(Tween::Scale(object, 4, 1).With(Ease::Linear))
        .Join(Tween::Spin(object, 360, 1).Relative().With(Ease::Linear))
        .Unscaled()
        .OnComplete([&] { ++done; });
    RunSeconds(2.5);
    // The second scale and the spin share the span from 2 to 3 s, so at 2.5 s both are halfway: 2
    // to 4 gives 3, and 360 gives 180.
    EXPECT_NEAR(object.LocalScale().x, 3, 1e-3f);
    EXPECT_NEAR(object.LocalRotation(), 180, 0.1f);
    RunSeconds(2);
    EXPECT_EQ(object.LocalScale().x, 4);
    EXPECT_EQ(done, 1);
}

TEST(Tween, LoopsTurnsTheShorterWayAndCountsExactly) {
    Object& object = Object::Create("a");
    object.SetLocalRotation(350);
    int shown = 0;
    Tween::AnchoredMoveY(object, 10, 1).Relative().With(Ease::Linear).Loop(Tween::kForever, Tween::Repeat::Yoyo);
    Tween::Rotate(object, 10, 2.5f).With(Ease::Linear);
    Tween::Count(0, 2147483647, 1, [&](int n) { shown = n; });
    RunSeconds(1.25);
    // The yoyo is 0.25 s into its way back: 10 - 2.5 = 7.5. Going from 350 to 10 the short way is
    // 20 degrees, so halfway is 360. The count's last value is one a float cannot hold exactly.
    EXPECT_NEAR(object.Position().y, 7.5f, 1e-2f);
    EXPECT_NEAR(std::remainder(object.LocalRotation(), 360.f), 0, 1e-2f);
    EXPECT_EQ(shown, 2147483647);
}

TEST(Tween, NeverCompletesOnceKilledOrOrphaned) {
    const std::function<void(Object&, Tween)> endings[] = {
        [](Object&, Tween tween) { tween.Kill(); },
        [](Object& object, Tween) { Tween::Kill(object); },
        [](Object& object, Tween) { object.Destroy(); },
        [](Object& object, Tween) { object.DestroyNow(); },
    };
    for (const auto& ending : endings) {
        Object& object = Object::Create("a");
        // The handle is named before the steps are added because the call in the middle captures
        // it; a further step is still pending then, so the sequence is ended unfinished.
        const Tween sequence = Tween::Sequence().OnComplete([] { ADD_FAILURE(); });
        sequence.Append(Tween::Scale(object, 2, 0.2f))
            .Call([&] { ending(object, sequence); })
            .Append(Tween::Scale(object, 3, 0.2f));
        RunSeconds(1);
        EXPECT_EQ(Tweens::Count(), 0);
    }
}

TEST(Tween, AStaleHandleCannotKillTheTweenThatTookItsPlace) {
    Object& object = Object::Create("a");
    const Tween old = Tween::Scale(object, 2, 0.1f);
    RunSeconds(0.5);
    const Tween fresh = Tween::Scale(object, 3, 0.1f);
    old.Kill();
    EXPECT_TRUE(fresh.Active());
}

} // namespace
} // namespace engine::test

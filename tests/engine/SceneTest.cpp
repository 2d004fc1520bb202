/*
 * Advances a world of objects, scenes and routines frame by frame and checks which callbacks run
 * and in which order. Probe components append lines such as "a enable" to one shared trace, and
 * TakeTrace empties it, so an exact list covers what was noted since the previous take. Worker
 * supplies coroutines that count laps or throw, for the routine tests at the end.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> trace;

std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

struct Probe : Component {
    std::function<void()> onUpdate, onDestroy;

    void Note(const char* what) const { trace.push_back(GetObject().Name() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("disable"); }
    // Notes the line before calling the hook, so it is in the trace even when the hook goes on to
    // destroy related objects.
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }
    void OnAppPause(bool paused) override { Note(paused ? "out" : "back"); }
    void OnAppQuit() override { Note("quit"); }
};

Probe& MakeProbe(std::string name, Object* parent = nullptr) {
    return Object::Create(std::move(name), parent).Add<Probe>();
}

TEST(Scene, ATemplateIsWholeBeforeAnyCallbackAndInactivePartsWait) {
    const auto& recipe = Template::Register<Probe>("a", [](Object& root, Probe&) {
        MakeProbe("b", &root);
        MakeProbe("c", &root).GetObject().SetActive(false);
        EXPECT_THAT(trace, IsEmpty());
    });
    Object& object = recipe.Instantiate();
    EXPECT_THAT(TakeTrace(), ElementsAre("a create", "a enable", "b create", "b enable"));
    object.Find("c")->SetActive(true);
    // Two frames, yet one "first" line for each probe: that callback does not repeat, and c joins
    // the same round although it woke late.
    RunFrames(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("c create", "c enable", "a first", "b first", "c first"));
}

TEST(Scene, TheFirstFrameSkipsWhatIsOffOrDoomed) {
    Object& closed = MakeProbe("closed").GetObject();
    closed.SetActive(false);
    // Destroy is deferred: the disable and destroy lines arrive with the next frame, after the
    // trace has been emptied, and no "first" line precedes them.
    MakeProbe("doomed").GetObject().Destroy();
    TakeTrace();
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("doomed disable", "doomed destroy"));
    closed.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("closed enable", "closed first"));
}

TEST(Scene, ReferencesReadNullAfterDestructionEvenWhenTheSlotIsReused) {
    const Ref<Probe> later = MakeProbe("later"), now = MakeProbe("now");
    const Ref<Probe> child = MakeProbe("child", &now->GetObject());
    child->GetObject().SetTag("Tagged");
    later->GetObject().Destroy();
    now->GetObject().DestroyNow();
    EXPECT_TRUE(later);
    EXPECT_FALSE(now || child || Object::FindWithTag("Tagged"));
    RunFrames();
    // Made once the others have gone, so a reference that remembered only a place could wrongly
    // resolve to this object.
    MakeProbe("newcomer");
    EXPECT_FALSE(later || now);
    EXPECT_THROW(later->Note("gone"), std::logic_error);
    EXPECT_EQ(World::Get().ObjectCount(), 1);
}

TEST(Scene, CallbacksMayDestroyTheirOwnObjectItsParentAndItsChild) {
    Probe& parent = MakeProbe("parent");
    Probe& self = MakeProbe("self", &parent.GetObject());
    Probe& child = MakeProbe("child", &self.GetObject());
    self.onUpdate = [&] { self.GetObject().DestroyNow(); };
    // Runs while self is already being destroyed. Destroying the parent reaches self and the child
    // again from above, and the child is then named once more, yet each may be destroyed only
    // once.
    self.onDestroy = [&] {
        parent.GetObject().DestroyNow();
        child.GetObject().DestroyNow();
    };
    child.onUpdate = [] { ADD_FAILURE(); };
    RunFrames(2);
    EXPECT_EQ(World::Get().ObjectCount(), 0);
    for (const char* line : {"parent destroy", "self destroy", "child destroy"}) {
        EXPECT_EQ(std::ranges::count(trace, line), 1) << line;
    }
}

TEST(Scene, AChangeEndsTheOldSceneBeforeTheNewOneBegins) {
    Scenes::Register("old", [] {
        Probe& a = MakeProbe("a");
        // a is destroyed before b, but b's destroy callback must still be able to reach it through
        // a reference.
        MakeProbe("b").onDestroy = [other = Ref<Probe>(a)] { EXPECT_TRUE(other); };
        MakeProbe("kept").GetObject().KeepAcrossScenes();
    });
    Scenes::Register("new", [] { MakeProbe("c"); });
    Scenes::Load("old");
    RunFrames();
    Scenes::Loaded().Add([] { trace.emplace_back("loaded"); });
    TakeTrace();

    // Scenes are numbered from 0 in order of registration, so 1 is "new". The held load stops at
    // 0.9 and leaves the old scene untouched until activation is allowed.
    Scenes::LoadHeldBack(1);
    RunFrames(3);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_FLOAT_EQ(Scenes::LoadProgress(), 0.9f);
    Scenes::AllowActivation();
    RunFrames();
    // Both disables come before the first destroy, and the load is announced between c's enable
    // and its first frame. There is no line for kept, which outlives its scene.
    EXPECT_THAT(TakeTrace(), ElementsAre("a disable", "b disable", "a destroy", "b destroy", "c create", "c enable",
                                         "loaded", "c first"));
}

TEST(Scene, AnExceptionIsLoggedAndTheFrameGoesOn) {
    const LogCapture log;
    int updates = 0;
    MakeProbe("a").onUpdate = [] { throw std::runtime_error("broken"); };
    MakeProbe("b").onUpdate = [&] { ++updates; };
    RunFrames();
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("broken")));
}

TEST(Scene, TimeScaleZeroStopsStepsButNotUpdates) {
    struct Counter : Component {
        int steps = 0, updates = 0;
        void OnPhysicsStep() override { ++steps; }
        void OnUpdate() override { ++updates; }
    };
    const auto& counter = Object::Create("counter").Add<Counter>();
    RunSeconds(2);
    Time::SetScale(0);
    RunSeconds(1);
    // Physics steps follow scaled time at 50 a second: 2 x 50 = 100. Updates follow frames at 60 a
    // second: (2 + 1) x 60 = 180.
    EXPECT_EQ(counter.steps, 100);
    EXPECT_EQ(counter.updates, 180);
}

TEST(Scene, NoFramesRunWhileOutAndAQuitFromThereComesBackFirst) {
    MakeProbe("a");
    RunFrames();
    TakeTrace();
    Application::Leaving().Add([] { trace.emplace_back("leaving"); });
    Application::GoOut();
    RunFrames(5);
    EXPECT_EQ(Time::Frame(), 1u);
    Application::Quit();
    // Quitting while out first brings the components back, then raises leaving a second time
    // before they are told to quit.
    EXPECT_THAT(TakeTrace(), ElementsAre("leaving", "a out", "a back", "leaving", "a quit"));
}

TEST(Scene, RectanglesFollowTheirAnchorsAndReparentingCanKeepTheWorldPlace) {
    Object& page = Object::Create("page").Place(Anchor::Center, {0, 0}, {400, 600});
    Object& bar = page.AddChild("bar").Stretch(Anchor::TopLeft, Anchor::TopRight, {.left = 20, .bottom = -80});
    Object& knob = bar.AddChild("knob").Place(Anchor::Right, {-10, 0}, {20, 20});
    // The page spans x -200..200 and y -300..300. The bar runs from -200 + 20 to 200 and from 300
    // down to 220, hence 380 by 80. The knob sits 10 left of the middle of its right edge, (200,
    // 260).
    EXPECT_EQ(bar.Size(), Vec2(380, 80));
    EXPECT_EQ(knob.Position(), Vec2(190, 260));
    page.SetSize({600, 600});
    page.SetLocalScale(2);
    EXPECT_EQ(knob.Position(), Vec2(580, 520));
    knob.SetParent(nullptr, Object::Keep::World);
    // Without its parent the knob keeps the doubled size, 40 by 40, around (580, 520), so its
    // corner is at (580 + 20, 520 + 20).
    EXPECT_EQ(knob.WorldRect().max, Vec2(600, 540));
}

struct Worker : Component {
    int laps = 0;

    Routine Pause(float seconds) { co_await Seconds{seconds}; }
    Routine Work(std::function<void()> eachLap) {
        for (;;) {
            ++laps;
            eachLap();
            // Awaits a nested routine, so a stop has to end the inner wait too. At 60 frames a
            // second 0.49 s runs out on the 30th frame, which puts laps at about 0, 0.5 and 1 s.
            co_await Pause(0.49f);
        }
    }
    Routine Fail() {
        co_await NextFrame{};
        throw std::runtime_error("broken");
    }
};

TEST(Routine, RunsAtOnceAndWaitsOnScaledTime) {
    auto& worker = Object::Create("worker").Add<Worker>();
    const RoutineHandle routine = worker.Start(worker.Work([] {}));
    EXPECT_EQ(worker.laps, 1);
    RunSeconds(1);
    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_EQ(worker.laps, 3);
    routine.Stop();
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(worker.laps, 3);
}

TEST(Routine, MayCauseItsOwnStop) {
    const std::function<void(Worker&)> endings[] = {
        [](Worker& w) { w.StopRoutines(); },
        [](Worker& w) { w.GetObject().Destroy(); },
        [](Worker& w) { w.GetObject().DestroyNow(); },
        [](Worker& w) { // back to a pool and out again
            w.GetObject().SetActive(false);
            w.GetObject().SetActive(true);
        },
    };
    for (const auto& ending : endings) {
        auto& worker = Object::Create("worker").Add<Worker>();
        int laps = 0;
        worker.Start(worker.Work([&] {
            // The second lap is resumed by a frame, not by Start, so the ending strikes while the
            // routine itself is running. Control still returns into Work, which must not reach a
            // third lap.
            if (++laps == 2) ending(worker);
        }));
        RunSeconds(3);
        EXPECT_EQ(laps, 2);
        EXPECT_EQ(Routines::Count(), 0);
    }
}

TEST(Routine, AFailureIsLoggedOnce) {
    const LogCapture log;
    auto& worker = Object::Create("worker").Add<Worker>();
    const RoutineHandle routine = worker.Start(worker.Fail());
    RunFrames(3);
    EXPECT_FALSE(routine);
    EXPECT_EQ(log.errors.size(), 1u);
}

} // namespace
} // namespace engine::test

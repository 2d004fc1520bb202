/*
 * Drives the timer manager one tick per frame and compares the tick numbers at which callbacks
 * run. The fixture counts ticks, and callbacks append that count to a list or a letter to a
 * string, so both timing and order can be read afterwards. Expected ticks follow from a tick of
 * 0.1 seconds: a timer added between ticks runs one tick after its duration has passed. Ids count
 * up from 1 in each test, which is why some tests name them as plain numbers.
 */
#include <gmock/gmock.h>

#include "allocations/Allocations.h"
#include "framework/QoviTimerManager.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace holdout {
namespace {

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::StartsWith;

class Timers : public testing::Test, public Tracked {
public:
    void Tick(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the frame, so a callback that runs in the first frame notes 1.
            ++tick;
            Application::RunFrame(QoviTimerManager::TICK_DURATION);
        }
    }
    void Note() { runs.push_back(tick); }
    Action Noted() { return {this, &Timers::Note}; }
    Action Say(char letter) {
        return [this, letter] { said += letter; };
    }

    // Declared before the manager, so that logging is already captured when the manager is
    // created.
    test::LogCapture log;
    QoviTimerManager& timers = Object::Create("Timers").Add<QoviTimerManager>();
    int tick = 0;
    std::vector<int> runs;
    std::string said;
};

TEST_F(Timers, AOneShotRunsOneTickAfterItsDuration) {
    for (const float duration : {0.f, 0.05f, 0.25f, 1.f, 25.6f, 60.f}) timers.AddTimer(duration, Noted());
    Tick(900);
    // Part ticks round up: 0.25 s is 2.5 ticks, thus 3, plus one makes 4. The zero duration is
    // raised to 0.01 s and still takes one whole tick, so it runs at 2.
    EXPECT_THAT(runs, ElementsAre(2, 2, 4, 11, 257, 601));
    EXPECT_THAT(log.warnings, ElementsAre("[TimerControl] 计时器持续时间不能小于0.01秒，已设置为0.01秒"));
    EXPECT_EQ(timers.GetActiveTimerCount(), 0);
}

TEST_F(Timers, LoopsKeepTheirPeriodAndTheirCount) {
    const int counted = timers.AddLoopTimer(0.5f, Noted(), 3);
    const int endless = timers.AddLoopTimer(25.6f, Noted(), 0);
    Tick(800);
    // The extra tick is paid once: 0.5 s runs at 6 and then every 5 ticks, 25.6 s at 257 and then
    // every 256.
    EXPECT_THAT(runs, ElementsAre(6, 11, 16, 257, 513, 769));
    EXPECT_FALSE(timers.HasTimer(counted));
    timers.StopAllLoopTimers();
    EXPECT_FALSE(timers.HasTimer(endless));
}

TEST_F(Timers, OneTickRunsOneShotsFirstInOrderAndSurvivesAThrow) {
    timers.AddLoopTimer(1, Say('L'), 1);
    timers.AddTimer(1, Say('a'));
    timers.AddTimer(1, [] { throw std::runtime_error("broken"); });
    timers.AddTimer(1, Say('b'));
    Tick(11);
    // The loop was added first and still runs last, and the throw between a and b stops neither.
    EXPECT_EQ(said, "abL");
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("[TimerControl] 计时器 3 回调执行异常: broken")));
}

TEST_F(Timers, FollowTheTimeScaleAndThePauses) {
    timers.AddTimer(1, Noted());
    timers.AddTimer(1, Noted(), true);
    timers.SetTimerPaused(timers.AddTimer(1, Noted(), true), true);
    timers.SetGlobalPaused(true);
    Tick(100);
    timers.SetGlobalPaused(false);
    Time::SetScale(0);
    Tick(20);
    timers.SetTimerPaused(3, false);
    Time::SetScale(12);
    Tick(300);
    // Nothing advances during the 100 paused ticks. The unscaled timer then runs at 111 although
    // the scale is 0. At scale 12 one frame brings 12 ticks, enough for the scaled timer at 121.
    // The third was still paused when its turn came at 111 and gets the next one 256 ticks later.
    EXPECT_THAT(runs, ElementsAre(111, 121, 111 + 256));
}

TEST_F(Timers, ResetStartsTheWaitAgain) {
    const int id = timers.AddTimer(1, Noted());
    Tick(4);
    EXPECT_FLOAT_EQ(timers.GetRemainingTime(id), 0.6f);
    EXPECT_NEAR(timers.GetTimerProgress(id), 0.4f, 1e-5);
    EXPECT_TRUE(timers.ResetTimer(id, 30));
    EXPECT_FLOAT_EQ(timers.GetRemainingTime(id), 30);
    Tick(400);
    // Reset at tick 4 to 30 s, so 4 + 300 + 1.
    EXPECT_THAT(runs, ElementsAre(305));
    EXPECT_FALSE(timers.ResetTimer(id));
    EXPECT_EQ(timers.GetRemainingTime(id), -1);
}

TEST_F(Timers, CallbacksMayRemoveResetAndAddWithinTheirTick) {
    timers.AddTimer(1, [&] {
        timers.RemoveTimer(1);
        timers.RemoveTimer(2);
        timers.ResetTimer(3, 0.5f);
        timers.AddTimer(0.1f, Noted()); // takes a node just freed
    });
    timers.AddTimer(1, Say('x'));
    timers.AddTimer(1, Noted());
    timers.AddTimer(1, [&] {
        Note();
        // Without this condition the timer would start itself again at 21 as well.
        if (tick == 11) timers.ResetTimer(4);
    });
    timers.AddTimer(3, [&] { timers.ClearAllTimers(); });
    timers.AddLoopTimer(3, Say('y'), 0);
    Tick(100);
    // Waits started inside a callback have no extra tick: from 11, the added 0.1 s ends at 12, the
    // reset 0.5 s at 16 and the reset 1 s at 21.
    EXPECT_THAT(runs, ElementsAre(11, 12, 16, 21));
    // x is removed in the tick it was due, and y is cleared at 31 by a one-shot, which runs before
    // loops.
    EXPECT_EQ(said, "");

    // Every node came back exactly once, and the ids went on counting.
    for (int i = 0; i < QoviTimerManager::MAX_TIMER_COUNT; ++i) ASSERT_EQ(timers.AddTimer(1, Noted()), 8 + i);
    EXPECT_EQ(timers.AddTimer(1, Noted()), -1);
    EXPECT_EQ(timers.AddTimer(1, nullptr), -1);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("池已满"), HasSubstr("回调不能为空")));
    timers.RemoveTimer(8);
    EXPECT_GT(timers.AddTimer(1, Noted()), 0);
}

TEST_F(Timers, AnEndlessLoopEndsWithItsOwner) {
    {
        Tracked owner;
        timers.AddLoopTimer(0.1f, {&owner, [this] { Note(); }}, 0);
        Tick(2);
    }
    Tick(5);
    EXPECT_THAT(runs, ElementsAre(2));
    EXPECT_EQ(timers.GetActiveTimerCount(), 0);
}

TEST_F(Timers, AllocateNothingOnceWarm) {
    // Room for both waves of 500, so that the vector's own growth is not counted.
    runs.reserve(1000);
    const auto wave = [&] {
        for (int i = 0; i < 500; ++i) timers.AddTimer(0.2f, Noted());
        Tick(3);
    };
    EXPECT_EQ(test::AllocationsOnceWarm(wave), 0u);
    EXPECT_EQ(runs.size(), 1000u);
}

TEST_F(Timers, TheSelfTestRunsItsCourseAndCanBeWatched) {
    timers.RunFunctionTest();
    // The debug count stays 0 here, before the first tick has run.
    EXPECT_EQ(timers.GetDebugInfo().totalTimerCount, 0);
    Tick(12);
    timers.SetEnableDebug(true);
    timers.PrintDebugInfo();
    // After 12 ticks 1.2 of 3 seconds have passed, which is 40%.
    EXPECT_THAT(log.infos, Contains("[TimerControl] ID:005 | Scaled   | Once            | Paused  | 1.80/3.00s (40%)"));
    Tick(19);
    EXPECT_THAT(log.infos, Contains(HasSubstr("[测试3] 循环第")).Times(4));
    EXPECT_EQ(log.infos.back(), "[TimerControl] [测试4] 暂停测试计时器触发");
}

} // namespace
} // namespace holdout

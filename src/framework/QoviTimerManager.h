#pragma once

#include <array>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Singleton.h"

namespace holdout {
namespace Qovi::Runtime {

/// One timer of the pool. Times are seconds.
struct TimerNode {
    static constexpr int kNone = -1;

    int id = 0;
    float duration = 0;
    float remainingTime = 0; ///< never counted down: the slot and the rounds tell the time
    int callbackId = 0;
    bool useUnscaledTime = false;
    bool isLoop = false;
    bool isPaused = false;
    int slotIndex = kNone; ///< kNone while the timer is due or running
    int rounds = 0;        ///< whole turns of the wheel still to wait
    int loopCount = 0;     ///< 0 or less is endless
    int currentLoopCount = 0;
    int nextIndex = kNone;
    int prevIndex = kNone;

    static TimerNode Create(int id, float duration, int callbackId, bool useUnscaledTime, bool isLoop, int loopCount) {
        return {.id = id,
                .duration = duration,
                .remainingTime = duration,
                .callbackId = callbackId,
                .useUnscaledTime = useUnscaledTime,
                .isLoop = isLoop,
                .loopCount = isLoop ? loopCount : 0};
    }
    void Reset() {
        rounds = 0;
        remainingTime = duration;
    }
    float Progress() const { return duration > 0 ? Clamp01((duration - remainingTime) / duration) : 1; }
};

struct TimerNodeInfo {
    int id = 0;
    std::string timeType, loopType, status;
    float remainingTime = 0, duration = 0, progress = 0;
    int slotIndex = 0, rounds = 0, loopCount = 0, currentLoopCount = 0;
};

struct TimerDebugInfo {
    int totalTimerCount = 0, scaledTimerCount = 0, unscaledTimerCount = 0, loopTimerCount = 0, pausedTimerCount = 0;
    float currentTimeScale = 1, gameTime = 0, realTime = 0;
    bool globalPaused = false;
    int currentSlot = 0; ///< of the scaled wheel
    float scaledAccumulator = 0, unscaledAccumulator = 0;
    std::vector<TimerNodeInfo> timerDetails;
};

/// Runs delayed and repeating callbacks on two timing wheels, one on scaled time and one on unscaled time.
///
/// A duration is rounded up to n ticks. The timer runs n + 1 ticks later, or n ticks later when it is added by a
/// callback of its own wheel or is a loop coming round again. A timer whose owner is gone ends when it falls due.
/// Callbacks may call any operation; those that take an id answer false or -1 when it is not live.
class QoviTimerManager final : public SingletonMono<QoviTimerManager> {
public:
    static constexpr int WHEEL_SIZE = 256;
    static constexpr float TICK_DURATION = 0.1f;
    static constexpr int MAX_TIMER_COUNT = 1024;
    static constexpr float MIN_TIMER_DURATION = 0.01f; ///< in place of a duration of 0 or less
    static constexpr int kNoTimer = -1;

    QoviTimerManager();

    /// The timer's id, which is never reused; kNoTimer without a callback or with the pool full.
    int AddTimer(float duration, Action callback, bool useUnscaledTime = false, bool isLoop = false, int loopCount = 0);
    /// Runs `loopCount` times, or until removed when that is 0 or less.
    int AddLoopTimer(float duration, Action callback, int loopCount);
    int AddLoopTimer(float duration, Action callback, bool useUnscaledTime, int loopCount);

    /// Starts the wait again from now.
    bool ResetTimer(int timerId);
    bool ResetTimer(int timerId, float newDuration);
    bool RemoveTimer(int timerId);
    /// A timer whose slot comes round while it is paused waits a whole turn of the wheel more.
    bool SetTimerPaused(int timerId, bool paused);
    /// The time that passes meanwhile is not made up.
    void SetGlobalPaused(bool paused) { globalPaused = paused; }
    void ClearAllTimers();
    void StopAllLoopTimers();

    float GetRemainingTime(int timerId) const;
    /// 0..1
    float GetTimerProgress(int timerId) const;
    bool HasTimer(int timerId) const { return timerMap.contains(timerId); }
    int GetActiveTimerCount() const { return static_cast<int>(timerMap.size()); }

    // ---- QoviTimerManager.debug.cpp

    /// Refreshed only while debugging is enabled.
    const TimerDebugInfo& GetDebugInfo();
    void SetEnableDebug(bool enable) { enableDebug = enable; }
    bool GetDebugEnabled() const { return enableDebug; }
    /// Oldest first.
    std::vector<TimerNodeInfo> GetAllTimerDetails() const;
    void PrintDebugInfo();
    /// Exercises both wheels, a loop and a pause over three seconds, and logs what happens.
    void RunFunctionTest();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    using Heads = std::array<int, WHEEL_SIZE>;

    /// The fields of one of the two wheels.
    struct Wheel {
        Heads& heads;
        int& currentSlot;
        float& timeAccumulator;
        bool ticking = false;
    };

    Wheel& WheelOf(const TimerNode& node) { return node.useUnscaledTime ? _unscaled : _scaled; }
    const TimerNode* Find(int timerId) const;
    TimerNode* Find(int timerId);
    std::vector<int> LiveIds() const;

    int RegisterCallback(Action callback);
    void Arm(TimerNode& node);
    void Unlink(TimerNode& node);

    void Advance(Wheel& wheel);
    void CollectDue(Wheel& wheel);
    void RunDue(int timerId);
    void Invoke(const TimerNode& node) const;

    bool globalPaused = false;
    int nextId = 1;
    bool enableDebug = false;
    TimerDebugInfo debugInfo;

    std::array<TimerNode, MAX_TIMER_COUNT> nodePool;
    std::vector<int> freeIndices;

    Heads wheelHeadsScaled, wheelHeadsUnscaled;                   ///< of each slot's list, newest first
    int currentSlotScaled = 0, currentSlotUnscaled = 0;           ///< what the next tick processes
    float scaledTimeAccumulator = 0, unscaledTimeAccumulator = 0; ///< not yet turned into ticks
    Wheel _scaled{wheelHeadsScaled, currentSlotScaled, scaledTimeAccumulator};
    Wheel _unscaled{wheelHeadsUnscaled, currentSlotUnscaled, unscaledTimeAccumulator};

    std::pmr::unsynchronized_pool_resource _mapMemory;       ///< recycles the map's entries
    std::pmr::unordered_map<int, int> timerMap{&_mapMemory}; ///< id to index in the pool

    std::array<Action, MAX_TIMER_COUNT + 1> callbackMap; ///< by callback id, from 1
    int nextCallbackId = 1;
    std::vector<int> freeCallbackIds;

    std::vector<int> _dueOneShots, _dueLoops; ///< ids, for the length of one tick
};

/// Shows that an unscaled timer runs while the game is frozen. For development; no scene carries it.
class QoviTest final : public Component {
public:
    void OnFirstFrame() override;
};

} // namespace Qovi::Runtime

using Qovi::Runtime::QoviTimerManager;

} // namespace holdout

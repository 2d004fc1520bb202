#include "framework/QoviTimerManager.h"

#include <ranges>

namespace holdout::Qovi::Runtime {
namespace {

constexpr int kNone = TimerNode::kNone;

float ValidDuration(float duration) {
    constexpr float kLeast = QoviTimerManager::MIN_TIMER_DURATION;
    if (duration > 0) return duration;
    Log::Warning("[TimerControl] 计时器持续时间不能小于{}秒，已设置为{}秒", kLeast, kLeast);
    return kLeast;
}

int Pop(std::vector<int>& stack) {
    const int top = stack.back();
    stack.pop_back();
    return top;
}

} // namespace

QoviTimerManager::QoviTimerManager() {
    for (auto* list : {&freeIndices, &freeCallbackIds, &_dueOneShots, &_dueLoops}) list->reserve(MAX_TIMER_COUNT);
    for (int index = MAX_TIMER_COUNT - 1; index >= 0; --index) freeIndices.push_back(index);
    wheelHeadsScaled.fill(kNone);
    wheelHeadsUnscaled.fill(kNone);
    timerMap.reserve(MAX_TIMER_COUNT);
}

void QoviTimerManager::OnCreate() {
    SingletonMono::OnCreate();
    Log::Info("[TimerControl] 时间轮计时器系统初始化完成");
}

void QoviTimerManager::OnDestroy() {
    ClearAllTimers();
    SingletonMono::OnDestroy();
}

int QoviTimerManager::AddTimer(float duration, Action callback, bool useUnscaledTime, bool isLoop, int loopCount) {
    duration = ValidDuration(duration);
    if (!callback) {
        Log::Warning("[TimerControl] 计时器回调不能为空");
        return kNoTimer;
    }
    if (freeIndices.empty()) {
        Log::Warning("[TimerControl] 计时器池已满，无法添加更多计时器");
        return kNoTimer;
    }
    const int index = Pop(freeIndices);
    TimerNode& node = nodePool[index];
    node = TimerNode::Create(nextId++, duration, RegisterCallback(std::move(callback)), useUnscaledTime, isLoop,
                             loopCount);
    timerMap[node.id] = index;
    Arm(node);
    return node.id;
}

int QoviTimerManager::AddLoopTimer(float duration, Action callback, int loopCount) {
    return AddLoopTimer(duration, std::move(callback), false, loopCount);
}

int QoviTimerManager::AddLoopTimer(float duration, Action callback, bool useUnscaledTime, int loopCount) {
    return AddTimer(duration, std::move(callback), useUnscaledTime, true, loopCount);
}

bool QoviTimerManager::ResetTimer(int timerId) {
    const TimerNode* node = Find(timerId);
    return node && ResetTimer(timerId, node->duration);
}

bool QoviTimerManager::ResetTimer(int timerId, float newDuration) {
    TimerNode* node = Find(timerId);
    if (!node) return false;
    Unlink(*node);
    node->duration = ValidDuration(newDuration);
    Arm(*node);
    return true;
}

bool QoviTimerManager::RemoveTimer(int timerId) {
    TimerNode* node = Find(timerId);
    if (!node) return false;
    Unlink(*node);
    freeIndices.push_back(timerMap.extract(timerId).mapped());
    freeCallbackIds.push_back(node->callbackId);
    callbackMap[node->callbackId] = nullptr;
    return true;
}

bool QoviTimerManager::SetTimerPaused(int timerId, bool paused) {
    TimerNode* node = Find(timerId);
    if (node) node->isPaused = paused;
    return node != nullptr;
}

void QoviTimerManager::ClearAllTimers() {
    for (const int id : LiveIds()) RemoveTimer(id);
    freeCallbackIds.clear();
    nextCallbackId = 1;
}

void QoviTimerManager::StopAllLoopTimers() {
    int stopped = 0;
    for (const int id : LiveIds()) {
        if (Find(id)->isLoop && RemoveTimer(id)) ++stopped;
    }
    Log::Info("[TimerControl] 停止了 {} 个循环计时器", stopped);
}

float QoviTimerManager::GetRemainingTime(int timerId) const {
    const TimerNode* node = Find(timerId);
    if (!node) return -1;
    if (node->slotIndex == kNone) return 0;
    const Wheel& wheel = node->useUnscaledTime ? _unscaled : _scaled;
    const int slotsAhead = (node->slotIndex - wheel.currentSlot + WHEEL_SIZE) % WHEEL_SIZE;
    return static_cast<float>(slotsAhead + node->rounds * WHEEL_SIZE) * TICK_DURATION;
}

float QoviTimerManager::GetTimerProgress(int timerId) const {
    const TimerNode* node = Find(timerId);
    return node ? Clamp01((node->duration - GetRemainingTime(timerId)) / node->duration) : -1;
}

const TimerNode* QoviTimerManager::Find(int timerId) const {
    const auto entry = timerMap.find(timerId);
    return entry == timerMap.end() ? nullptr : &nodePool[entry->second];
}

TimerNode* QoviTimerManager::Find(int timerId) { return const_cast<TimerNode*>(std::as_const(*this).Find(timerId)); }

std::vector<int> QoviTimerManager::LiveIds() const {
    const auto keys = std::views::keys(timerMap);
    std::vector<int> ids(keys.begin(), keys.end());
    std::ranges::sort(ids);
    return ids;
}

int QoviTimerManager::RegisterCallback(Action callback) {
    const int callbackId = freeCallbackIds.empty() ? nextCallbackId++ : Pop(freeCallbackIds);
    callbackMap[callbackId] = std::move(callback);
    return callbackId;
}

void QoviTimerManager::Arm(TimerNode& node) {
    Wheel& wheel = WheelOf(node);
    const int ticks = std::max(1, TruncateToInt(std::ceil(node.duration / TICK_DURATION)));
    node.Reset();
    node.slotIndex = (ticks % WHEEL_SIZE + wheel.currentSlot) % WHEEL_SIZE;
    // A tick has already walked its own slot, so coming back to that slot is itself one turn.
    node.rounds = ticks / WHEEL_SIZE - (wheel.ticking && ticks % WHEEL_SIZE == 0 ? 1 : 0);

    const int index = static_cast<int>(&node - nodePool.data());
    node.prevIndex = kNone;
    node.nextIndex = std::exchange(wheel.heads[node.slotIndex], index);
    if (node.nextIndex != kNone) nodePool[node.nextIndex].prevIndex = index;
}

void QoviTimerManager::Unlink(TimerNode& node) {
    if (node.slotIndex == kNone) return;
    int& link = node.prevIndex == kNone ? WheelOf(node).heads[node.slotIndex] : nodePool[node.prevIndex].nextIndex;
    link = node.nextIndex;
    if (node.nextIndex != kNone) nodePool[node.nextIndex].prevIndex = node.prevIndex;
    node.slotIndex = node.nextIndex = node.prevIndex = kNone;
}

void QoviTimerManager::OnUpdate() {
    if (globalPaused) return;
    scaledTimeAccumulator += Time::Delta();
    unscaledTimeAccumulator += Time::UnscaledDelta();
    Advance(_scaled);
    Advance(_unscaled);
}

void QoviTimerManager::Advance(Wheel& wheel) {
    for (; wheel.timeAccumulator >= TICK_DURATION; wheel.timeAccumulator -= TICK_DURATION) {
        wheel.ticking = true;
        CollectDue(wheel);
        for (const int id : std::views::reverse(_dueOneShots)) RunDue(id);
        for (const int id : std::views::reverse(_dueLoops)) RunDue(id);
        wheel.ticking = false;
        wheel.currentSlot = (wheel.currentSlot + 1) % WHEEL_SIZE;
    }
}

void QoviTimerManager::CollectDue(Wheel& wheel) {
    _dueOneShots.clear();
    _dueLoops.clear();
    for (int index = wheel.heads[wheel.currentSlot]; index != kNone;) {
        TimerNode& node = nodePool[index];
        index = node.nextIndex;
        if (node.isPaused) continue;
        if (node.rounds > 0) {
            --node.rounds;
        } else {
            Unlink(node);
            (node.isLoop ? _dueLoops : _dueOneShots).push_back(node.id);
        }
    }
}

// Any callback may remove a timer, which then is not found, or reset it, which puts it back into a slot.
void QoviTimerManager::RunDue(int timerId) {
    TimerNode* node = Find(timerId);
    if (!node || node->slotIndex != kNone) return;
    Invoke(*node);

    node = Find(timerId);
    if (!node) return;
    const bool again = node->isLoop && (node->loopCount <= 0 || ++node->currentLoopCount < node->loopCount);
    if (node->slotIndex != kNone) return;
    if (again && callbackMap[node->callbackId]) {
        Arm(*node);
    } else {
        RemoveTimer(timerId);
    }
}

void QoviTimerManager::Invoke(const TimerNode& node) const {
    const int timerId = node.id;
    try {
        callbackMap[node.callbackId]();
    } catch (const std::exception& error) {
        // An exception carries no stack trace; its type is the best pointer there is.
        Log::Error("[TimerControl] 计时器 {} 回调执行异常: {}\n{}", timerId, error.what(), TypeName(typeid(error)));
    } catch (...) {
        Log::CurrentException();
    }
}

} // namespace holdout::Qovi::Runtime

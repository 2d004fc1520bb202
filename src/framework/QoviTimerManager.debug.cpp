#include <memory>

#include "framework/QoviTimerManager.h"

namespace holdout::Qovi::Runtime {
namespace {

std::string LoopTypeOf(const TimerNode& node) {
    if (!node.isLoop) return "Once";
    return node.loopCount <= 0 ? "Loop(∞)" : fmt::format("Loop({}/{})", node.currentLoopCount, node.loopCount);
}

} // namespace

const TimerDebugInfo& QoviTimerManager::GetDebugInfo() {
    if (!enableDebug) return debugInfo;
    debugInfo = {.totalTimerCount = GetActiveTimerCount(),
                 .currentTimeScale = Time::Scale(),
                 .gameTime = static_cast<float>(Time::Now()),
                 .realTime = static_cast<float>(Time::UnscaledNow()),
                 .globalPaused = globalPaused,
                 .currentSlot = currentSlotScaled,
                 .scaledAccumulator = scaledTimeAccumulator,
                 .unscaledAccumulator = unscaledTimeAccumulator,
                 .timerDetails = GetAllTimerDetails()};
    for (const auto& [id, index] : timerMap) {
        const TimerNode& node = nodePool[index];
        ++(node.useUnscaledTime ? debugInfo.unscaledTimerCount : debugInfo.scaledTimerCount);
        debugInfo.loopTimerCount += node.isLoop;
        debugInfo.pausedTimerCount += node.isPaused;
    }
    return debugInfo;
}

std::vector<TimerNodeInfo> QoviTimerManager::GetAllTimerDetails() const {
    std::vector<TimerNodeInfo> details;
    for (const int id : LiveIds()) {
        const TimerNode& node = *Find(id);
        details.push_back({.id = id,
                           .timeType = node.useUnscaledTime ? "Unscaled" : "Scaled",
                           .loopType = LoopTypeOf(node),
                           .status = node.isPaused ? "Paused" : "Running",
                           .remainingTime = GetRemainingTime(id),
                           .duration = node.duration,
                           .progress = GetTimerProgress(id),
                           .slotIndex = node.slotIndex,
                           .rounds = node.rounds,
                           .loopCount = node.loopCount,
                           .currentLoopCount = node.currentLoopCount});
    }
    return details;
}

void QoviTimerManager::PrintDebugInfo() {
    const TimerDebugInfo& info = GetDebugInfo();
    Log::Info("[TimerControl] ===== 计时器系统调试信息 =====");
    Log::Info("[TimerControl] 总计时器数量: {}", info.totalTimerCount);
    Log::Info("[TimerControl] 受timeScale影响: {}", info.scaledTimerCount);
    Log::Info("[TimerControl] 不受timeScale影响: {}", info.unscaledTimerCount);
    Log::Info("[TimerControl] 循环计时器: {}", info.loopTimerCount);
    Log::Info("[TimerControl] 暂停的计时器: {}", info.pausedTimerCount);
    Log::Info("[TimerControl] 全局暂停状态: {}", globalPaused);
    Log::Info("[TimerControl] 当前timeScale: {:.2f}", Time::Scale());
    Log::Info("[TimerControl] 当前时间: {:.2f} / {:.2f}", Time::Now(), Time::UnscaledNow());
    if (timerMap.empty()) return;
    if (!enableDebug) {
        Log::Info("[TimerControl] 详细计时器列表已禁用。在Inspector中启用enableDebug以查看详细信息。");
        return;
    }
    Log::Info("[TimerControl] ===== 详细计时器列表 =====");
    for (const TimerNodeInfo& row : info.timerDetails) {
        Log::Info("[TimerControl] ID:{:03} | {:<8} | {:<15} | {:<7} | {:.2f}/{:.2f}s ({:.0f}%)", row.id, row.timeType,
                  row.loopType, row.status, row.remainingTime, row.duration, row.progress * 100);
    }
}

void QoviTimerManager::RunFunctionTest() {
    Log::Info("[TimerControl] ===== 开始功能测试 =====");
    AddTimer(1, [] { Log::Info("[TimerControl] [测试1] 计时器触发，游戏时间: {:.2f}", Time::Now()); });
    const auto reportUnscaled = [] {
        Log::Info("[TimerControl] [测试2] 计时器触发，真实时间: {:.2f}", Time::UnscaledNow());
    };
    AddTimer(1, reportUnscaled, true);

    const auto reportRun = [runs = std::make_shared<int>(0)] {
        Log::Info("[TimerControl] [测试3] 循环第{}次，游戏时间: {:.2f}", ++*runs, Time::Now());
    };
    const auto stopLoop = [this, loop = AddLoopTimer(0.5f, reportRun, -1)] {
        RemoveTimer(loop);
        Log::Info("[TimerControl] [测试3] 循环计时器已停止");
    };
    AddTimer(2.5f, {this, stopLoop});

    const int held = AddTimer(3, [] { Log::Info("[TimerControl] [测试4] 暂停测试计时器触发"); });
    const auto resume = [this, held] {
        SetTimerPaused(held, false);
        Log::Info("[TimerControl] [测试4] 计时器已恢复");
    };
    const auto pause = [this, held, resume] {
        SetTimerPaused(held, true);
        Log::Info("[TimerControl] [测试4] 计时器已暂停");
        AddTimer(1, {this, resume}, true);
    };
    AddTimer(1, {this, pause});
    Log::Info("[TimerControl] 功能测试已启动，当前timeScale: {:.2f}", Time::Scale());
}

void QoviTest::OnFirstFrame() {
    Log::Info("QoviTest Start");
    Time::SetScale(0);
    const auto report = [] { Log::Info("11111111111"); };
    QoviTimerManager::I()->AddTimer(1, report, true);
    Log::Info("QoviTest End");
}

} // namespace holdout::Qovi::Runtime

/*
 * Queues pointer reports until a caller swaps them out, and keeps the latest report of each
 * pointer that is down, so that a cancel can be sent for each press at its last known point. The
 * key direction is not queued; a new one replaces the old.
 */
#include "engine/platform/Input.h"

#include "engine/core/Immortal.h"

namespace engine::Input {
namespace {

struct State {
    std::vector<PointerReport> waiting;
    std::vector<PointerReport> held; ///< The last report of each pointer that is down.
    Vec2 keys{0};
};

} // namespace

void Report(const PointerReport& report) {
    using enum PointerReport::Kind;
    auto& state = Immortal<State>();
    const bool wasHeld =
        std::erase_if(state.held, [&](const auto& held) { return held.pointer == report.pointer; }) > 0;
    if (report.kind == Down || (report.kind == Move && wasHeld)) state.held.push_back(report);
    state.waiting.push_back(report);
}

void TakeReports(std::vector<PointerReport>& reports) {
    reports.clear();
    // The queue takes over the caller's emptied buffer, so a vector passed in again and again
    // saves allocations.
    reports.swap(Immortal<State>().waiting);
}

void CancelAll() {
    auto& state = Immortal<State>();
    // Ends because Report takes the pointer out of `held` and does not put a cancelled one back.
    while (!state.held.empty())
        Report({PointerReport::Kind::Cancel, state.held.back().pointer, state.held.back().point});
    state.keys = Vec2(0);
}

Vec2 KeyDirection() { return Immortal<State>().keys; }

void SetKeyDirection(Vec2 direction) { Immortal<State>().keys = direction; }

} // namespace engine::Input

#pragma once

#include <vector>

#include "engine/core/Math.h"

/// What the player does, as the window or a test reports it. Pointer reports wait for the start of the next frame.
namespace engine::Input {

struct PointerReport {
    /// `Cancel` ends a press without a click.
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind;
    int pointer; ///< The mouse and each finger have their own number.
    Vec2 point;  ///< Screen point.
};

void Report(const PointerReport& report);
/// Refills `reports` with what has come since the last call.
void TakeReports(std::vector<PointerReport>& reports);
/// Cancels every pointer that is down and lets go of the keys.
void CancelAll();

/// From WASD and the arrow keys: -1, 0 or 1 on each axis, y upwards.
Vec2 KeyDirection();
void SetKeyDirection(Vec2 direction);

} // namespace engine::Input

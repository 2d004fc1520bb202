#pragma once

#include "battle/control/MapManager.h"
#include "battle/units/Collision.h"

// What tower cells and their pads share: the character pays by standing on them for a while.

namespace holdout {

inline bool IsCharacter(const Collider& collider) { return collider.GetObject().HasTag(Tags::kPlayer); }

inline bool CanAfford(int cost) { return MapManager::Exists() && MapManager::I()->CurrentCoin() >= cost; }

/// Reports the progress, 0..1, in every frame for that many seconds of scaled time.
inline Routine FillBar(float seconds, Callback<float> show) {
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        show(Clamp01(elapsed / seconds));
        co_await NextFrame{};
    }
}

} // namespace holdout

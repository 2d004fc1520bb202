#pragma once

#include "engine/render/Sprite.h"
#include "ui/PanelBase.h"

#include <deque>
#include <vector>

namespace holdout {

/// Scatters a few currency icons from a point and flies them to a counter, on scaled time. It holds any number of
/// flights and closes after the last.
class FlyIconPanel final : public PanelBase {
public:
    enum class FlyIconType { 金币, 钻石, 体力, 普通抽奖券, 高级抽奖券, 银币 };

    /// Seconds from `Show` to the landing.
    static constexpr float kFlightSeconds = 0.83f;

    /// The two ends are world positions on the screen canvas. `onComplete` runs once: on landing, or earlier if the
    /// application goes out or quits. It is skipped once its owner is gone, so one that credits the profile has none.
    static void Show(Vec2 start, Vec2 target, FlyIconType type, int amount, Action onComplete = {});
    void PlayOne(Vec2 start, Vec2 target, FlyIconType type, int amount, Action onComplete = {});

    static const Sprite* TryGetRewardSprite(FlyIconType type);
    Object& CreateIcon(const Sprite* sprite, float initialScale);

    void OnCreate() override;
    void OnDestroy() override { RunPendingLandings(); }

    static void RegisterTemplate();

private:
    struct Flight {
        std::vector<Ref<Object>> icons;
        Action onComplete; ///< Empty once it has run.
    };

    void LandOldest();
    void RunPendingLandings();

    /// Oldest first, which is also the order of landing.
    std::deque<Flight> _activeAnimations;
};

using FlyIconType = FlyIconPanel::FlyIconType;

} // namespace holdout

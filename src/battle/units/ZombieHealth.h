#pragma once

#include "battle/control/IPoolable.h"
#include "battle/units/Interfaces.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"

namespace holdout {

class ZombieBase;

/// The bar under a hurt zombie. It shows at each hit and fades a second after the last.
class ZombieHealth final : public Component, public IPoolable {
public:
    static constexpr float HIDE_DELAY = 1, FADE_DURATION = 0.3f;

    Ref<ZombieBase> zombieBase; ///< Null while pooled.
    Ref<Image> fillImage;
    Ref<CanvasGroup> healthBarCanvasGroup;
    Ref<Canvas> healthBarCanvas;
    bool isShowing = false;
    Tween fadeOutSequence;
    double lastDamageTime = kLongAgo;
    Vec2 originalScale{1};
    bool isReturning = false;
    Vec2 healthBarOffset{0, -0.5f};

    void SetZombieBase(ZombieBase* zombie);
    void OnTakeDamage();
    void ReturnToPool();

    void OnSpawn() override;
    void OnDespawn() override { fadeOutSequence.Kill(); }
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override { fadeOutSequence.Kill(); }

private:
    bool HasLivingZombie() const;
    void Show();
    void Hide();
    void Reset();
};

} // namespace holdout

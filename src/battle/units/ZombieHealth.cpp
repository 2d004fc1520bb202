/*
 * Keeps a pooled bar beside a hurt zombie. The zombie binds itself with SetZombieBase and then
 * reports each hit, which notes the time and shows the bar. The late update places and fills it,
 * and starts the fade once hits have stopped. From its return until the next spawn, isReturning
 * makes it ignore hits.
 */
#include "battle/units/ZombieHealth.h"

#include "battle/control/GameManager.h"
#include "battle/units/Pooled.h"
#include "battle/units/ZombieBase.h"

namespace holdout {
namespace {

constexpr float kShownAlpha = 0.5f;

} // namespace

void ZombieHealth::OnCreate() {
    healthBarCanvasGroup = GetObject().GetOrAdd<CanvasGroup>();
    if (GameManager::Exists()) healthBarCanvas = GameManager::I()->healthBarCanvas;
    if (!fillImage) fillImage = GetObject().GetInChildren<Image>();
    originalScale = GetObject().LocalScale();
}

void ZombieHealth::OnSpawn() {
    isReturning = false;
    Object* root = GameManager::Exists() ? GameManager::I()->healthBarRoot.Get() : nullptr;
    // The canvas stands in for a missing root; with neither, the bar keeps its parent.
    if (!root && healthBarCanvas) root = &healthBarCanvas->GetObject();
    if (root) GetObject().SetParent(root);
    healthBarCanvasGroup->alpha = 0;
    Reset();
}

void ZombieHealth::SetZombieBase(ZombieBase* zombie) { zombieBase = zombie; }

bool ZombieHealth::HasLivingZombie() const { return !isReturning && zombieBase && !zombieBase->isDead; }

void ZombieHealth::OnTakeDamage() {
    if (!HasLivingZombie()) return;
    lastDamageTime = Time::Now();
    Show();
}

void ZombieHealth::OnLateUpdate() {
    if (!isShowing || !HasLivingZombie()) return;
    // Done in the late update, after the zombie's own update.
    GetObject().SetPosition(zombieBase->GetObject().Position() + healthBarOffset);
    if (fillImage) fillImage->fillAmount = zombieBase->GetHealthPercentage();
    // A running fade is not started twice. A last hit at 10 seconds begins the fade at 11 and
    // hides the bar at about 11.3.
    if (fadeOutSequence || Time::Now() - lastDamageTime < HIDE_DELAY) return;

    CanvasGroup& group = *healthBarCanvasGroup;
    if (group.alpha <= 0) return Hide();
    // A hit kills the fade, so one that completes has seen none.
    fadeOutSequence =
        Tween::Field(group, group.alpha, 0, FADE_DURATION).With(Ease::Linear).Target(*this).OnComplete({this, [this] {
                                                                                                            Hide();
                                                                                                        }});
}

void ZombieHealth::Show() {
    // Before the alpha is set, or a fade under way would go on lowering it.
    fadeOutSequence.Kill();
    GetObject().SetActive(true);
    GetObject().SetLocalScale(originalScale);
    healthBarCanvasGroup->alpha = kShownAlpha;
    healthBarCanvasGroup->interactable = healthBarCanvasGroup->blocksInput = false;
    isShowing = true;
}

void ZombieHealth::Hide() {
    GetObject().SetActive(false);
    isShowing = false;
}

void ZombieHealth::Reset() {
    fadeOutSequence.Kill();
    lastDamageTime = kLongAgo;
    GetObject().SetLocalScale(originalScale);
    Hide();
}

void ZombieHealth::ReturnToPool() {
    // A second call ends here, so the bar is not given back twice.
    if (std::exchange(isReturning, true)) return;
    // Dropped before pooling, so the bar does not follow a zombie it no longer belongs to.
    zombieBase = nullptr;
    Reset();
    GiveBack(PoolName::僵尸血条, *this);
}

} // namespace holdout

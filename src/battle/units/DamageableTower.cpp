/*
 * Keeps a tower's health and its bar in step: damage counts only in the Build state and stops at
 * 0, where the tower is destroyed, and ResetTower heals it before building it again.
 */
#include "battle/units/DamageableTower.h"

namespace holdout {

void DamageableTower::SetMaxHealth(float health) {
    _maxHealth = health;
    ResetHealth();
}

void DamageableTower::ResetHealth() {
    _currentHealth = _maxHealth;
    UpdateHealthBar(1);
}

void DamageableTower::ResetTower() {
    ResetHealth();
    BuildTower();
}

void DamageableTower::UpdateHealthBar(float progress) {
    if (_imgHealth) _imgHealth->fillAmount = progress;
}

void DamageableTower::TakeDamage(float damage) {
    if (Status() != TowerStatus::Build) return;
    _currentHealth = std::max(_currentHealth - damage, 0.f);
    // The check avoids a division by zero while no maximum is set.
    UpdateHealthBar(_maxHealth > 0 ? _currentHealth / _maxHealth : 0);
    PlayAttackedAnimation();
    if (_currentHealth <= 0) DestroyTower();
}

} // namespace holdout

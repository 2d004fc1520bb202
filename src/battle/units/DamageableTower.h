#pragma once

#include "battle/units/Interfaces.h"
#include "battle/units/TowerBase.h"
#include "engine/gui/Image.h"

namespace holdout {

/// A tower that zombies can break, and that comes back whole at the next round's start: walls and baits.
class DamageableTower : public TowerBase, public IDamageable {
public:
    Ref<Image> _imgHealth;

    float CurrentHealth() const { return _currentHealth; }
    /// Heals it fully too.
    void SetMaxHealth(float health);
    void UpdateHealthBar(float progress);
    void PlayAttackedAnimation() { TriggerLevelSpecialAnimation(); }
    void ResetTower() override;

    /// Only a tower that stands is hurt.
    void TakeDamage(float damage) override;
    float ColliderRadius() const override { return TowerBase::ColliderRadius(); }
    Object& Transform() const override { return GetObject(); }
    Collider* Collider2D() const override { return _collider2D; }
    void ResetHealth() override;

protected:
    template <class Row>
    void TakeHealthFrom(const std::vector<Row>& rows) {
        const Row& row = ProfileRow(rows);
        SetMaxHealth(ForCurrentLevel(row.health_1, row.health_2, row.health_3));
    }

private:
    float _maxHealth = 0, _currentHealth = 0;
};

} // namespace holdout

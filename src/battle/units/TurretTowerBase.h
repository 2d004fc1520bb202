#pragma once

#include "battle/units/TowerBase.h"
#include "engine/render/SpriteRenderer.h"

namespace holdout {

/// A tower that shoots from a base whose picture shows its level.
class TurretTowerBase : public TowerBase {
public:
    Ref<SpriteRenderer> _turretBaseRenderer;

    void UpdateValue() override;

protected:
    float _damage = 0;
    float _fireRate = 0; ///< Shots per second.
    float _attackRange = 0;

private:
    void UpdateBaseSprite();
};

} // namespace holdout

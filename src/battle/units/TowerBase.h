#pragma once

#include <string_view>
#include <vector>

#include "battle/units/LevelRow.h"
#include "data/UnitData.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "framework/Engine.h"

namespace holdout {

class TowerBonusController;

enum class TowerStatus { None, Build, Destroy };

/// What every tower shares: being built, upgraded and destroyed, and the animations of its three levels.
class TowerBase : public Component {
public:
    static constexpr int MAX_TOWER_LEVEL = 3;

    Ref<SkeletonRenderer> towerSkeleton; ///< May be absent.
    Ref<Collider> _collider2D;
    Ref<TowerBonusController> towerBonusController;
    const TowerData* towerData = nullptr; ///< The configuration's own row, from `Init` on.

    Collider* collider2D() const { return _collider2D; }
    bool IsBlockPath() const { return towerData && towerData->towerType == TowerType::Defense; }
    /// 1..3, bought within the battle.
    int CurrentLevel() const { return _currentLevel; }
    TowerStatus Status() const { return _towerStatus; }

    virtual float ColliderRadius() const { return _colliderRadius; }
    /// The data must outlast the tower.
    virtual void Init(const TowerData& data);
    virtual void Upgrade();
    /// Takes the numbers of the current level.
    virtual void UpdateValue() = 0;
    /// At each round's start.
    virtual void ResetTower() {}

    /// Raises "OnTowerBuild" once its animation has ended.
    void BuildTower();
    void DestroyTower();
    void DestroyAnimation(const Action& callback) const { callback(); }

    void ApplyLevelIdleAnimation();
    void TriggerLevelSpecialAnimation();
    static std::string_view GetLevelIdleAnimationName(int level);
    static std::string_view GetLevelSpecialAnimationName(int level);
    static int ClampLevel(int level) { return std::clamp(level, 1, MAX_TOWER_LEVEL); }

    void OnCreate() override;

protected:
    /// The row of the profile's level of this tower.
    template <class Row>
    const Row& ProfileRow(const std::vector<Row>& rows) const {
        return LevelRow(rows, ProfileLevel());
    }
    template <class T>
    T ForCurrentLevel(T first, T second, T third) const {
        return _currentLevel == 1 ? first : _currentLevel == 2 ? second : third;
    }
    /// Seconds between two attacks at that many a second, bonuses counted; infinite when it cannot attack.
    float AttackInterval(float fireRate) const;

private:
    int ProfileLevel() const;
    void PlayGrowAnimation();
    void StopGrowing();
    void OnGrown();

    int _currentLevel = 1;
    TowerStatus _towerStatus = TowerStatus::None;
    float _colliderRadius = 0;
    bool _isBuilding = false; ///< From `BuildTower` until it stands.
    Vec2 _restScale{1};
    Tween _growTween;
};

} // namespace holdout

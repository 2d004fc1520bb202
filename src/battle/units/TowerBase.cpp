/*
 * Runs a tower's life from building through upgrades to destruction, with the animations that go
 * with it. `Init` stores the data row first, because the bonus controller and `UpdateValue` depend
 * on it, then starts the building. Building and upgrading share one grow animation, and
 * `_isBuilding` tells `OnGrown` whether its end completes a building. Two levels are at work: the
 * profile's picks a data row, the battle's picks the value within it and the animation.
 */
#include "battle/units/TowerBase.h"

#include <array>

#include "battle/combat/BonusController.h"
#include "battle/combat/CombatUtility.h"
#include "data/PlayerData.h"
#include "framework/EventManager.h"
#include "services/AudioManager.h"

namespace holdout {
namespace {

using LevelNames = std::array<std::string_view, TowerBase::MAX_TOWER_LEVEL>;
constexpr LevelNames kIdleAnimations{"lv1", "lv2", "lv3"}, kSpecialAnimations{"lv1-anima", "lv2-anima", "lv3-anima"};
constexpr float kMixIntoSpecial = 0.05f, kMixIntoIdle = 0.06f;
constexpr float kGrowFrom = 0.2f, kGrowSeconds = 0.6f;

} // namespace

void TowerBase::OnCreate() {
    _restScale = GetObject().LocalScale();
    if (const auto* circle = dynamic_cast<const CircleCollider*>(collider2D())) {
        _colliderRadius = circle->Radius() * _restScale.x;
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(collider2D())) {
        // Half the diagonal, so the circle encloses the box: 2 by 2 at scale 1 gives about 1.41.
        _colliderRadius = Length(box->Size() * _restScale / 2.f);
    }
}

void TowerBase::Init(const TowerData& data) {
    towerData = &data;
    towerBonusController->Init(&data);
    BuildTower();
    UpdateValue();
    ApplyLevelIdleAnimation();
}

void TowerBase::Upgrade() {
    // At level 3 the level stays put, yet the values, idle and grow animation are applied again.
    _currentLevel = ClampLevel(_currentLevel + 1);
    UpdateValue();
    ApplyLevelIdleAnimation();
    PlayGrowAnimation();
}

void TowerBase::BuildTower() {
    // The exchange raises the flag and answers its old value, so a second call during the
    // animation does nothing. A destroyed tower can be built again.
    if (_towerStatus == TowerStatus::Build || std::exchange(_isBuilding, true)) return;
    GetObject().SetActive(true);
    PlayGrowAnimation();
}

// One that cuts another short starts from the tower's true size, and finishes the building in its stead.
void TowerBase::PlayGrowAnimation() {
    AudioManager::Instance()->PlaySFX(AudioKey::建造音效, 1);
    StopGrowing();
    Object& tower = GetObject();
    tower.SetLocalScale(_restScale * kGrowFrom);
    _growTween = Tween::Sequence()
                     .Append(Tween::Scale(tower, _restScale, kGrowSeconds).With(Ease::OutBack))
                     .Join(Tween::Spin(tower, 360, kGrowSeconds).Relative().With(Ease::OutCubic))
                     .OnComplete({this, &TowerBase::OnGrown});
}

void TowerBase::StopGrowing() {
    _growTween.Kill();
    GetObject().SetLocalScale(_restScale);
    GetObject().SetLocalRotation(0);
}

void TowerBase::OnGrown() {
    StopGrowing();
    // After an upgrade of a standing tower the flag is down, and no second build event is raised.
    if (!std::exchange(_isBuilding, false)) return;
    _towerStatus = TowerStatus::Build;
    EventManager::TriggerEvent(GameEvents::OnTowerBuild, this, EventArgs::Empty());
}

void TowerBase::DestroyTower() {
    if (_towerStatus == TowerStatus::Destroy) return;
    // Set before the event, so a listener that calls `DestroyTower` again returns at once. The
    // object is switched off only after the listeners have run.
    _towerStatus = TowerStatus::Destroy;
    _isBuilding = false;
    StopGrowing();
    EventManager::TriggerEvent(GameEvents::OnTowerDestroy, this, EventArgs::Empty());
    GetObject().SetActive(false);
}

std::string_view TowerBase::GetLevelIdleAnimationName(int level) { return kIdleAnimations[ClampLevel(level) - 1]; }

std::string_view TowerBase::GetLevelSpecialAnimationName(int level) {
    return kSpecialAnimations[ClampLevel(level) - 1];
}

void TowerBase::ApplyLevelIdleAnimation() {
    if (!towerSkeleton) return;
    towerSkeleton->Clear();
    towerSkeleton->Play(GetLevelIdleAnimationName(_currentLevel), true);
}

void TowerBase::TriggerLevelSpecialAnimation() {
    if (!towerSkeleton) return;
    towerSkeleton->Play(GetLevelSpecialAnimationName(_currentLevel)).mix = kMixIntoSpecial;
    towerSkeleton->Queue(GetLevelIdleAnimationName(_currentLevel), true).mix = kMixIntoIdle;
}

int TowerBase::ProfileLevel() const { return PlayerData::towerLevels[towerData->towerName]; }

float TowerBase::AttackInterval(float fireRate) const {
    const auto* box = towerBonusController->CombatNumericBox();
    // A rate of 2 gives 0.5 seconds. Without a numeric box the rate is 0, which ends as infinity
    // instead of a division by zero.
    const float rate = box ? CombatUtility::CaculateFireRate(fireRate, box->fireRatePercent) : 0;
    return rate > 0 ? 1 / rate : std::numeric_limits<float>::infinity();
}

} // namespace holdout

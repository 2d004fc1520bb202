/*
 * Sets the character up and carries it through damage, death and revival. Setting up finds the
 * level row, feeds it to the bonuses and hands their numbers to the gun. Each physics step then
 * moves the body by the direction that the frame update stored. A hit lowers health and ends
 * either in death or in a short invincibility, whose colour sequence is also its timer.
 */
#include "battle/units/PlayerController.h"

#include <stdexcept>

#include "battle/combat/BonusController.h"
#include "battle/screens/GamePanel.h"
#include "battle/units/Sight.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "framework/EventManager.h"

namespace holdout {
namespace {

constexpr float kRoundReloadDelay = 0.5f;

const PlayerLevelData& FindLevelRow(int level) {
    const auto rows = GameConfig::PlayerLevelDatas();
    const auto row = std::ranges::find(rows, level, &PlayerLevelData::level);
    if (row == rows.end()) throw std::runtime_error(fmt::format("[PlayerController] 未找到人物等级数据：{}", level));
    return *row;
}

const Template* FindGunTemplate(GunName name) {
    const PrefabConfig* config = GameConfig::PrefabConfig();
    if (!config) return nullptr;
    const auto entry = std::ranges::find(config->gunPrefabs, name, &GunPrefab::gunName);
    return entry == config->gunPrefabs.end() ? nullptr : entry->prefab;
}

} // namespace

void PlayerController::OnCreate() {
    SingletonMono::OnCreate();
    const auto* circle = dynamic_cast<const CircleCollider*>(collider2D.Get());
    // The radius is scaled by the object's x scale to give world units. Any collider other than a
    // circle counts as radius 0.
    _colliderRadius = circle ? circle->Radius() * GetObject().LocalScale().x : 0;
    _body = GetObject().Get<RigidBody>();
    // The last battle may have ended with the stick still held.
    GamePanel::playerMoveDirection = Vec2(0);
    EventManager::AddListener(GameEvents::OnRoundChanged, this, &PlayerController::OnRoundEnded);
}

void PlayerController::OnDestroy() {
    EventManager::RemoveListener(GameEvents::OnRoundChanged, this, &PlayerController::OnRoundEnded);
    SingletonMono::OnDestroy();
}

// The order matters: the bonuses need the level row, the gun needs the box of the bonuses, and
// health is read from the row. The colour is noted before any hit can tint it.
void PlayerController::Init() {
    playerLevelData = &FindLevelRow(PlayerData::playerLevel);
    playerBonusController->Init(playerLevelData);
    EquipGun();
    ResetHealth();
    if (playerSkeletonAnim) _originalColor = playerSkeletonAnim->color;
    SetDepth(GetObject().Position().y, playerMeshRenderer);
    playerWeapon->SetWeaponState(WeaponState::Idle, true);
    // The state is Idle from the start, so without forcing it this call would return before
    // choosing a skeleton or an animation.
    Idle(true);
}

void PlayerController::EquipGun() {
    const GunName name = PlayerData::equalmentWeapon;
    const Template* prefab = FindGunTemplate(name);
    const GunData* data = GameConfig::GetGunData(name);
    if (!prefab || !data) throw std::runtime_error(fmt::format("[PlayerController] 未找到武器：{}", name));
    playerWeapon = prefab->Instantiate(weaponRoot).Get<GunBase>();
    playerWeapon->Init(*data, *playerBonusController->CombatNumericBox());
}

void PlayerController::OnPhysicsStep() {
    if (_cachedMoveDirection == Vec2(0)) return;
    // The bonus is a percentage: with a speed of 4, a bonus of 25 gives 5 units per second. The
    // direction keeps its length, so a half tilt walks at half speed.
    const float bonus = 1 + playerBonusController->CombatNumericBox()->moveSpeedPercent / 100;
    const Vec2 step = _cachedMoveDirection * moveSpeed * bonus * Time::kPhysicsStep;
    if (_body) {
        _body->MovePosition(_body->Position() + step);
    } else {
        GetObject().SetPosition(GetObject().Position() + step);
    }
}

Object* PlayerController::GetNearestEnemyCached() {
    // Only a found target is held for the interval. While there is none, each call searches again.
    if (!_cachedNearestEnemy || Time::Now() - _lastEnemyCacheTime >= _enemyCacheInterval) {
        _cachedNearestEnemy = playerWeapon ? playerWeapon->GetNearestVisibleEnemy() : nullptr;
        _lastEnemyCacheTime = Time::Now();
    }
    // The target may have died since it was stored, so it is checked on every call, even within
    // the interval.
    if (!IsLivingZombie(_cachedNearestEnemy)) _cachedNearestEnemy = nullptr;
    return _cachedNearestEnemy;
}

void PlayerController::OnRoundEnded() { Start(ReloadForNewRound()); }

Routine PlayerController::ReloadForNewRound() {
    co_await Seconds{kRoundReloadDelay};
    if (playerWeapon) playerWeapon->Reload();
}

// Before the level row is known, health stays as it is, apart from being kept at 0 or above.
void PlayerController::ResetHealth() { currentHP = std::max(0, playerLevelData ? playerLevelData->hp : currentHP); }

void PlayerController::TakeDamage(float damage) {
    if (PlayerData::currentLevel == LevelName::教程关 || _isInvincible) return;
    // Fractions are cut off in the enemy's favour: 10 less 2.5 leaves 7, and anything below 1 is
    // death.
    currentHP = TruncateToInt(std::max(0.f, static_cast<float>(currentHP) - damage));
    EventManager::TriggerEvent(GameEvents::OnPlayerHPChanged);
    if (currentHP <= 0) {
        Die();
    } else {
        StartInvincibility();
    }
}

void PlayerController::Die() {
    // Further calls while dead end here, so the failure is announced once for each death.
    if (playerState == PlayerState::Die) return;
    StandFacingFront(PlayerState::Die);
    if (playerWeapon) playerWeapon->SetWeaponState(WeaponState::Idle, false);
    // While dead, the frame update returns before it reads the stick, so a direction left here
    // would keep the physics step walking.
    _cachedMoveDirection = Vec2(0);
    Log::Info("[PlayerController] 人物死亡");
    // Last, so that a listener finds it dead and may revive it.
    EventManager::TriggerEvent(GameEvents::OnLevelFailed);
}

void PlayerController::Revive(float invincibleSeconds) {
    ResetHealth();
    // This must come before the invincibility starts, which reads the duration to time itself.
    invincibleDuration = invincibleSeconds;
    StartInvincibility();
    Idle(true);
    // Idling leaves a reloading gun in its state, so the gun is put to rest here whatever it was
    // doing.
    if (playerWeapon) playerWeapon->SetWeaponState(WeaponState::Idle, true);
    EventManager::TriggerEvent(GameEvents::OnPlayerHPChanged);
}

// The sequence tints towards the hurt colour for half the time and back for the other half, 0.15 s
// each by default. An invincibility still running is dropped first, so that after a revival two
// sequences do not write the same colour. Without a skeleton it merely waits, so protection lasts
// just as long.
void PlayerController::StartInvincibility() {
    _isInvincible = true;
    _colorTween.Kill();
    _colorTween = Tween::Sequence().Target(*this).OnComplete({this, [this] { EndInvincibility(); }});
    if (SkeletonRenderer* skeleton = playerSkeletonAnim) {
        _colorTween.Append(Tween::Field(*skeleton, skeleton->color, hurtColor, invincibleDuration / 2))
            .Append(Tween::Field(*skeleton, skeleton->color, _originalColor, invincibleDuration / 2));
    } else {
        _colorTween.Wait(invincibleDuration);
    }
}

void PlayerController::EndInvincibility() {
    if (playerSkeletonAnim) playerSkeletonAnim->color = _originalColor;
    _isInvincible = false;
}

} // namespace holdout

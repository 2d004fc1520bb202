// What the character does each frame, and how that looks.
#include "battle/units/PlayerController.h"

#include "battle/effects/MoveEffect.h"
#include "battle/screens/GamePanel.h"
#include "battle/units/Pooled.h"

namespace holdout {
namespace {

/// A smaller tilt of the stick is shown as standing.
constexpr float kWalkingTilt = 0.1f;

/// A diagonal belongs to the quarter that follows it anticlockwise.
PlayerDireaction FacingOf(Vec2 d, PlayerDireaction withoutAngle) {
    // The tests run in order, and the uneven comparisons give each diagonal one owner: (1, 1) is
    // Up, (-1, 1) is Left, (-1, -1) is Down and (1, -1) is Right.
    if (d.x > 0 && d.y >= -d.x && d.y < d.x) return PlayerDireaction::Right;
    if (d.y > 0 && d.x > -d.y) return PlayerDireaction::Up;
    if (d.x < 0 && d.y > d.x) return PlayerDireaction::Left;
    // Only a zero vector gets past every test, and it keeps the facing passed in.
    return d.y < 0 ? PlayerDireaction::Down : withoutAngle;
}

} // namespace

void PlayerController::OnUpdate() {
    if (!playerWeapon) return;
    // The gun's order is set relative to the character's, so it must follow whenever that changes.
    // This comes before the check for death, so a dead character is still sorted.
    if (FollowDepth(GetObject().Position().y, playerMeshRenderer)) playerWeapon->UpdateWeaponLayer();
    if (playerState == PlayerState::Die) return;

    // Kept for the physics step, which does the walking; here it only decides the look.
    _cachedMoveDirection = GamePanel::playerMoveDirection;
    if (Length(_cachedMoveDirection) > kWalkingTilt) {
        UpdateMoving();
    } else {
        UpdateStanding();
    }
}

void PlayerController::UpdateMoving() {
    playerState = PlayerState::Move;
    // A target takes precedence, so the character can walk one way while facing and shooting
    // another.
    if (!Engage()) Aim(_cachedMoveDirection);
    UpdateAnimation();
    DropFootstep();
}

void PlayerController::UpdateStanding() {
    if (Engage()) {
        playerState = PlayerState::Attack;
        UpdateAnimation();
    } else {
        Idle(false);
        // Idling does not touch a gun that is reloading, so its last aimed pose is cleared here
        // instead.
        playerWeapon->ResetReloadIdleTransform();
    }
}

bool PlayerController::Engage() {
    const Object* target = playerWeapon->GetNearestVisibleEnemy();
    if (!target) return false;
    Aim(Normalized(target->Position() - GetObject().Position()));
    // Called every frame with a target in sight; the gun itself holds back until it may fire.
    playerWeapon->Shoot();
    return true;
}

void PlayerController::Aim(Vec2 direction) {
    playerDireaction = FacingOf(direction, playerDireaction);
    // The gun ignores rotation while idle, so it has to leave that state first.
    if (playerWeapon->weaponState == WeaponState::Idle) playerWeapon->SetWeaponState(WeaponState::Aim, false);
    playerWeapon->RotateWeapon(direction);
}

void PlayerController::RotateWeaponToTarget(Vec2 point) {
    if (playerWeapon) playerWeapon->RotateWeaponToTarget(point);
}

void PlayerController::Idle(bool isStartStatus) {
    if (playerState == PlayerState::Idle && !isStartStatus) return;
    StandFacingFront(PlayerState::Idle);
    // A reload in progress is left alone, so stopping does not cut its animation short.
    if (playerWeapon && playerWeapon->weaponState != WeaponState::Roading) {
        playerWeapon->SetWeaponState(WeaponState::Idle, isStartStatus);
    }
    Loop("idle");
}

void PlayerController::StandFacingFront(PlayerState state) {
    playerDireaction = PlayerDireaction::Down;
    playerState = state;
    ShowFacing();
}

void PlayerController::UpdateAnimation() {
    // Restarting the loop each frame would freeze it at its beginning, so it starts again only
    // when the facing or the state changes.
    if (playerDireaction == lastPlayerDirection && playerState == lastPlayerState) return;
    ShowFacing();
    Loop("walking");
}

void PlayerController::ShowFacing() {
    // Recorded here for every path, standing and dying included, so the next comparison is against
    // what is really shown.
    lastPlayerDirection = playerDireaction;
    lastPlayerState = playerState;
    if (playerWeapon) playerWeapon->UpdateWeaponLayer();
    if (!playerSkeletonAnim) return;

    const SkeletonData* data = playerDireaction == PlayerDireaction::Down ? playerFrontData
                               : playerDireaction == PlayerDireaction::Up ? playerBackData
                                                                          : playerSideData;
    if (playerSkeletonAnim->Data() != data) playerSkeletonAnim->SetData(data);
    // One side view serves both ways: it is drawn facing left and mirrored for the right.
    playerSkeletonAnim->flipX = playerDireaction == PlayerDireaction::Right;
}

void PlayerController::Loop(std::string_view animation) {
    if (!playerSkeletonAnim) return;
    playerSkeletonAnim->Clear();
    playerSkeletonAnim->Play(animation, true);
}

int PlayerController::GetPlayerSortingOrder() const {
    return playerMeshRenderer ? playerMeshRenderer->sortingOrder : lastSortingOrder;
}

void PlayerController::DropFootstep() {
    const Vec2 position = GetObject().Position();
    // The first call takes the present position as its start, so the first effect comes only after
    // a full interval of walking.
    if (!std::exchange(_moveEffectInited, true)) _lastMoveEffectPos = position;
    const Vec2 step = position - _lastMoveEffectPos;
    // The distance is a straight line from the last effect, not the path walked, so pacing within
    // a small spot drops none. At 4 units per second in one direction, 1.5 units take 0.375 s.
    if (Length(step) < moveEffectInterval) return;

    // The mark moves on even when the pool gives nothing, so a missed footstep is skipped rather
    // than made up later.
    _lastMoveEffectPos = position;
    if (auto* effect = TakeFromPool<MoveEffect>(PoolName::玩家移动特效)) {
        effect->GetObject().SetParent(nullptr, Object::Keep::World);
        effect->GetObject().SetPosition(position);
        effect->PlayMoveEffect(Normalized(step));
    }
}

} // namespace holdout

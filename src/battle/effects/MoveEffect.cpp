/*
 * Plays one random puff turned along the movement and sorted one step behind the player, unless
 * one is still playing.
 */
#include "battle/effects/MoveEffect.h"

#include "battle/units/PlayerController.h"

namespace holdout {

void MoveEffect::PlayMoveEffect(Vec2 moveDirection) {
    if (!CanPlay()) return;
    GetObject().SetRotation(AngleOf(moveDirection));
    if (PlayerController::Exists()) spawnAnimation->sortingOrder = PlayerController::I()->GetPlayerSortingOrder() - 1;
    PlayOneOf(animationNames);
}

} // namespace holdout

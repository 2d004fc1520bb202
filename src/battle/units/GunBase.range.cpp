// What the gun has in range, and the circle that shows it.
#include "battle/units/GunBase.h"

#include "battle/combat/CombatNumericBox.h"
#include "battle/combat/CombatUtility.h"
#include "battle/units/Collision.h"
#include "battle/units/PlayerController.h"
#include "battle/units/Sight.h"

namespace holdout {

void GunBase::OnUpdate() { DetectEnemiesInRange(); }

// Late, so that the circle is drawn round where the recoil has left the gun.
void GunBase::OnLateUpdate() {
    if (showRangeCircle) UpdateRangeCircle();
}

float GunBase::Range() const {
    return CombatUtility::CalcAttackRange(gunCurrentLevelData->range, _playerCombatNumericBox->attackRangePercent);
}

// The gun shifts as it aims and recoils, so sight is judged from the character, and from the gun
// itself only when there is no character.
Vec2 GunBase::HolderPosition() const {
    return (PlayerController::Exists() ? PlayerController::I()->GetObject() : GetObject()).Position();
}

// Rebuilds the list from nothing each frame, so a zombie that died or walked off drops out at
// once. Reach is measured from the gun, but the nearest visible one is then chosen from the
// holder's position. The flag is set last, because that choice reads the fresh list.
void GunBase::DetectEnemiesInRange() {
    if (!gunCurrentLevelData) return;
    const Vec2 position = GetObject().Position();
    const float range = Range();
    enemiesInRange.clear();
    Object::FindAllWithTag(Tags::kEnemy, _enemies);
    for (Object* enemy : _enemies) {
        if (Distance(position, enemy->Position()) <= range && IsLivingZombie(enemy)) enemiesInRange.emplace_back(enemy);
    }
    hasFoundEnemy = GetNearestVisibleEnemy() != nullptr;
}

Object* GunBase::GetNearestVisibleEnemy() const { return NearestVisibleZombie(enemiesInRange, HolderPosition()); }

Object* GunBase::GetNearestEnemy() const {
    const auto distance = [this](const Object* enemy) {
        // A reference that has become null counts as infinitely far, so it loses to any enemy that
        // still exists.
        return enemy ? Distance(GetObject().Position(), enemy->Position()) : std::numeric_limits<float>::infinity();
    };
    return enemiesInRange.empty() ? nullptr : std::ranges::min(enemiesInRange, {}, distance).Get();
}

void GunBase::UpdateRangeCircle() {
    if (!rangeCircleRenderer || !gunCurrentLevelData) return;
    const Vec2 center = GetObject().Position();
    const float radius = Range();
    std::vector<Vec2>& points = rangeCircleRenderer->points;
    points.clear();
    // The last step repeats the first point to close the ring: 64 segments give 65 points, 5.625
    // degrees apart, with the last at 360.
    for (int i = 0; i <= circleSegments; ++i) {
        points.push_back(center +
                         radius * Direction(360.f / static_cast<float>(circleSegments) * static_cast<float>(i)));
    }
    rangeCircleRenderer->color = hasFoundEnemy ? kEngagedCircleColor : rangeCircleColor;

    // The outline is looked up by name when the reference is empty, and is simply left out if the
    // child is not there.
    if (!rangeCircleOutlineRenderer) {
        const Object* outline = GetObject().Find(kCircleOutlineName);
        rangeCircleOutlineRenderer = outline ? outline->Get<LineRenderer>() : nullptr;
    }
    if (LineRenderer* outline = rangeCircleOutlineRenderer) {
        outline->points = points;
        outline->color = kBlack;
        // The outline copies the switch of the coloured line, so turning that one off hides both.
        outline->SetEnabled(rangeCircleRenderer->Enabled());
    }
}

} // namespace holdout

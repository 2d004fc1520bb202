#include "battle/units/Sight.h"

#include "battle/units/Collision.h"
#include "battle/units/ZombieBase.h"
#include "engine/physics/Physics.h"

namespace holdout {
namespace {

/// A target must be this much farther off than the muzzle for the line between the two to point the right way.
constexpr float kMuzzleClearance = 0.3f;

} // namespace

bool IsLivingZombie(const Object* object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    const auto* zombie = object->Get<ZombieBase>();
    return zombie && !zombie->isDead;
}

bool IsVisible(Vec2 start, Vec2 target) {
    return Distance(start, target) > std::numeric_limits<float>::denorm_min() &&
           !Physics::RayHitsTag(start, target, Tags::kObstacle);
}

Vec2 ShotOrigin(Vec2 shooter, Vec2 muzzle, Vec2 target) {
    const bool pointBlank = Distance(shooter, target) < Distance(shooter, muzzle) + kMuzzleClearance;
    return pointBlank || !IsVisible(muzzle, target) ? shooter : muzzle;
}

} // namespace holdout

/*
 * Registers a template for each kind of zombie, put together in code from a skeleton name and a
 * build. Dress fits the parts that the base class works with, and an optional tuning function then
 * sets what is particular to one kind.
 */
#include "battle/units/ZombieBase.h"

#include "battle/combat/BonusController.h"
#include "battle/units/Collision.h"
#include "battle/units/DCZombie.h"
#include "battle/units/DoubleHeadZombie.h"
#include "battle/units/PoliceZombie.h"
#include "battle/units/UnitTemplates.h"

namespace holdout {
namespace {

/// Every radius is below half a cell, so that each kind fits a gap of one. The heavier pushes through a crowd.
struct Build {
    float radius, mass;
};
constexpr Build kSlight{0.3f, 1}, kSturdy{0.36f, 2}, kHuge{0.46f, 5};

/// Reach beyond its own body, which lets it strike even the corner of a wall.
constexpr float kArmLength = 0.3f;

void Dress(ZombieBase& zombie, const std::string& name, Build build) {
    Object& root = zombie.GetObject();
    root.SetTag(Tags::kEnemy);
    // Grows with the body: 0.6 for the slight build, 0.66 for the sturdy and 0.76 for the huge.
    zombie.attackRange = build.radius + kArmLength;

    auto& skeleton = root.Add<SkeletonRenderer>(SkeletonData::Get("zombies/" + name));
    skeleton.sortingLayer = SortingLayer::Upright;
    zombie.targetSprite = skeleton;
    // The same renderer serves both references: one plays animations, the other handles depth and
    // visibility.
    zombie.targetMeshRenderer = skeleton;

    zombie.rb2d = root.Add<RigidBody>();
    zombie.rb2d->mass = build.mass;
    zombie._zombieCollider = Collision::As(Collision::kZombie, root.Add<CircleCollider>(build.radius));
    zombie._pathAgent = root.Add<PathAgent>();
    zombie._bonusController = root.Add<ZombieBonusController>();
}

template <class Kind = ZombieBase>
void RegisterZombie(const std::string& name, Build build, void (*tune)(Kind&) = nullptr) {
    // Captures by copy, since the builder can run after this call's arguments are gone.
    Template::Register<Kind>("Zombie/" + name, [=](Object&, Kind& zombie) {
        Dress(zombie, name, build);
        // After Dress, so that tuning can read the parts just added, such as the body's mass.
        if (tune) tune(zombie);
    });
}

} // namespace

void RegisterZombieTemplates() {
    RegisterZombie("normal", kSlight);
    RegisterZombie("dash", kSlight);
    RegisterZombie("fat", kHuge);
    RegisterZombie("roadblock", kSturdy);
    RegisterZombie("riot", kHuge);
    RegisterZombie<DoubleHeadZombie>("doublehead", kSturdy);
    RegisterZombie<DCZombie>("lab", kSlight);
    RegisterZombie<PoliceZombie>("guard", kSturdy, [](PoliceZombie& guard) {
        constexpr float kRushSpeed = 10;
        // Multiplied by mass so that the speed holds if the build changes: 10 times 2 gives 20
        // here.
        guard.chargeForce = kRushSpeed * guard.rb2d->mass;
        guard.chargeTriggerDistance = 4.5f;
        guard.chargeMaxDuration = 0.45f;
        guard.chargePostStun = 0.5f;
        guard.chargeCooldown = 2.5f;
    });
}

} // namespace holdout

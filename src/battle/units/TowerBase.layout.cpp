/*
 * Registers a template for each tower, named "Tower/" and its own name. `RegisterTower` builds
 * what all share, a root with the bonus controller and a child figure with the skeleton, then
 * hands them to a dress function for the kind. That function adds the collider and whatever else
 * the kind needs, such as a muzzle, a health bar or a scent circle.
 */
#include "battle/units/TowerBase.h"

#include "battle/combat/BonusController.h"
#include "battle/units/BaitTower.h"
#include "battle/units/Collision.h"
#include "battle/units/DefenseTowerBase.h"
#include "battle/units/DepthSorted.h"
#include "battle/units/MachineGunTower.h"
#include "battle/units/TrapTowerBase.h"
#include "battle/units/UnitTemplates.h"
#include "battle/units/WorldGui.h"
#include "engine/gui/Canvas.h"

namespace holdout {
namespace {

constexpr Vec2 kCellSize{2, 2};
/// Of what lies on the ground: over the cell and its pad.
constexpr int kGroundOrder = 10;

/// Sorts a tower's figure among the walkers, once the tower has been placed.
class Standing final : public Component {
public:
    void OnCreate() override {
        auto& figure = *GetObject().Get<Renderer>();
        figure.sortingLayer = SortingLayer::Upright;
        // Worked out once from the height at creation; a tower moved afterwards would keep its old
        // order.
        figure.sortingOrder = DepthSorted::OrderAt(GetObject().Position().y);
    }
};

void AddHealthBar(Object& root, DamageableTower& tower, float height) {
    Object& canvas = root.AddChild("HealthCanvas");
    canvas.SetLocalPosition({0, height});
    canvas.Add<Canvas>(Canvas::Space::World).sortingOrder = -1; // under the damage numbers
    tower._imgHealth = WorldGui::DressHealthBar(canvas.AddChild("Health"), 84, "ui/bar_green");
}

void DressTrap(Object& root, TrapTowerBase& trap, Object& /*figure*/) {
    trap.towerSkeleton->sortingOrder = kGroundOrder;
    // The box is 1.8 by 1.8, which leaves 0.1 free along each edge of the cell.
    trap._collider2D = Collision::As(Collision::kArea, root.Add<BoxCollider>(kCellSize * 0.9f));
}

void DressTurret(Object& root, MachineGunTower& turret, Object& figure) {
    turret._collider2D = Collision::As(Collision::kArea, root.Add<CircleCollider>(0.7f));
    turret._turretBaseRenderer = root.AddChild("Base").Add<SpriteRenderer>();
    turret._turretBaseRenderer->sortingOrder = kGroundOrder;
    figure.Add<Standing>();
    turret._tower = figure;
    // A child of the figure, so that it follows the figure's position and rotation.
    turret._bulletSpawnPoint = figure.AddChild("Muzzle");
    if (const SkeletonData* data = turret.towerSkeleton->Data()) {
        // A skeleton without that joint puts the muzzle at the figure's origin.
        turret._bulletSpawnPoint->SetLocalPosition(data->JointPosition("muzzle").value_or(Vec2(0)));
    }
}

void DressWall(Object& root, DefenseTowerBase& wall, Object& figure) {
    // Fills the whole cell, so walls in adjoining cells leave no gap between them.
    wall._collider2D = Collision::As(Collision::kWall, root.Add<BoxCollider>(kCellSize));
    figure.Add<Standing>();
    AddHealthBar(root, wall, -1.05f);
}

void DressBait(Object& root, BaitTower& bait, Object& figure) {
    bait._collider2D = Collision::As(Collision::kBait, root.Add<CircleCollider>(0.55f));
    bait.detectRadius = Collision::As(Collision::kArea, root.AddChild("Scent").Add<CircleCollider>());
    figure.Add<Standing>();
    AddHealthBar(root, bait, -0.95f);
}

template <class Kind>
void RegisterTower(const std::string& name, void (*dress)(Object& root, Kind& tower, Object& figure)) {
    // Captures by value, since the name may be a temporary that is gone when the template is used.
    Template::Register<Kind>("Tower/" + name, [=](Object& root, Kind& tower) {
        Object& figure = root.AddChild("Figure");
        tower.towerSkeleton = figure.Add<SkeletonRenderer>(SkeletonData::Get("towers/" + name));
        tower.towerBonusController = root.Add<TowerBonusController>();
        // Comes last, because the trap and turret functions already reach through `towerSkeleton`.
        dress(root, tower, figure);
    });
}

} // namespace

void RegisterTowerTemplates() {
    // The dress function's parameter decides the component type. The name also picks the skeleton,
    // here "towers/spikes", so it must match the asset.
    RegisterTower("spikes", DressTrap);
    RegisterTower("beartrap", DressTrap);
    RegisterTower("copper", DressTurret);
    RegisterTower("crystal", DressTurret);
    RegisterTower("barrels", DressWall);
    RegisterTower("drumstick", DressBait);
    RegisterTower("roast", DressBait);
}

} // namespace holdout

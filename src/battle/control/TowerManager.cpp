/*
 * Tracks towers through their build and destroy events and answers what a unit at a given point
 * could attack. Registration files a tower under its object's id, and defense and bait towers also
 * go into lists of their own, which the two searches go through. Towers that are destroyed leave
 * those lists but stay in _allTowers, so that ResetAllTower still reaches them at the next round.
 * Both searches need an active path grid and return null without one.
 */
#include "battle/control/TowerManager.h"

#include "battle/units/BaitTower.h"
#include "battle/units/DefenseTowerBase.h"
#include "battle/units/PlayerController.h"
#include "engine/nav/PathGrid.h"

namespace holdout {
namespace {

TowerBase* AsTower(Component* sender) {
    auto* tower = dynamic_cast<TowerBase*>(sender);
    if (!tower) Log::Warning("[TowerManager] 需要注册的塔为空");
    return tower;
}

bool ReachesCharacter(const PathGrid& grid, Vec2 point) {
    const PlayerController* player = PlayerController::I();
    return player && grid.PathExists(point, player->GetObject().Position());
}

} // namespace

void TowerManager::OnEnable() {
    EventManager::AddListener(GameEvents::OnTowerBuild, this, &TowerManager::OnRegisterTower);
    EventManager::AddListener(GameEvents::OnTowerDestroy, this, &TowerManager::OnUnregisterTower);
}

void TowerManager::OnDisable() {
    EventManager::RemoveListener(GameEvents::OnTowerBuild, this, &TowerManager::OnRegisterTower);
    EventManager::RemoveListener(GameEvents::OnTowerDestroy, this, &TowerManager::OnUnregisterTower);
}

void TowerManager::OnRegisterTower(Component* sender, EventArgs*) {
    TowerBase* tower = AsTower(sender);
    if (!tower) return;
    const int id = tower->GetObject().Id();
    // This is stored before the duplicate check and is not removed on destruction. A tower that
    // was destroyed can therefore be reset, and can register again under the same id.
    _allTowers[id] = tower;
    // Returning here keeps a tower that is still registered from entering the block and bait lists
    // twice.
    if (_towers.contains(id)) {
        return Log::Warning("[TowerManager] 重复注册的塔. hash:{}, name:{}", id, tower->GetObject().Name());
    }
    _towers[id] = {tower, tower->collider2D()};
    if (dynamic_cast<DefenseTowerBase*>(tower)) _blockTowerHashes.push_back(id);
    if (auto* bait = dynamic_cast<BaitTower*>(tower)) _baitTowers.emplace_back(bait);
}

void TowerManager::OnUnregisterTower(Component* sender, EventArgs*) {
    const TowerBase* tower = AsTower(sender);
    if (!tower) return;
    const int id = tower->GetObject().Id();
    if (!_towers.erase(id)) {
        return Log::Warning("[TowerManager] 删除的塔不存在. hash:{}, name:{}", id, tower->GetObject().Name());
    }
    TryRemoveTowerFromBlockList(id);
    std::erase_if(_baitTowers, [tower](const BaitTower* bait) { return bait == tower; });
}

bool TowerManager::TryRemoveTowerFromBlockList(int id) { return std::erase(_blockTowerHashes, id) > 0; }

void TowerManager::ResetAllTower() {
    for (const auto& [id, tower] : _allTowers) {
        // The entry may outlast its tower, hence the null check.
        if (tower) tower->ResetTower();
    }
}

IDamageable* TowerManager::GetNearestBlockingTower(Vec2 point) const {
    const PathGrid* grid = PathGrid::Active();
    // The search starts from the nearest walkable node, as the point itself may lie on a blocked
    // one. With no walls registered, the grid is not searched at all.
    const auto start = grid && !_blockTowerHashes.empty() ? grid->NearestWalkable(point) : std::nullopt;
    if (!start) return nullptr;

    const TowerBase* nearest = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    // For each enabled wall, takes one point on its box, moves it to the nearest walkable node and
    // keeps the wall if that node can be reached. Walls compare by straight distance, not path
    // length, and on a tie the one registered first stays.
    const auto tryFaces = [&](const auto& pointOfFace) {
        for (const int id : _blockTowerHashes) {
            const Standing* wall = _towers.Find(id);
            if (!wall || !wall->collider || !wall->collider->Enabled()) continue;
            const auto face = grid->NearestWalkable(pointOfFace(wall->collider->Bounds()));
            if (!face || !grid->PathExists(start->node, face->node)) continue;
            if (const float distance = Distance(start->point, face->point); distance < shortest) {
                shortest = distance;
                nearest = wall->tower;
            }
        }
    };
    tryFaces([&](const Rect& box) { return box.ClosestPoint(point); });
    if (!nearest && !ReachesCharacter(*grid, point)) {
        // Every nearest face is on the character's side. Without another way in, the round could never end.
        for (const Vec2 side : {Vec2(0, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)}) {
            // For a box centred at (4, 2) with size (2, 4), the four points are (4, 4), (4, 0),
            // (3, 2) and (5, 2). The shortest distance carries over between the sides, so the
            // nearest reachable face of all wins.
            tryFaces([&](const Rect& box) { return box.Center() + side * box.Size() / 2.f; });
        }
    }
    return nearest ? nearest->GetObject().Get<IDamageable>() : nullptr;
}

IDamageable* TowerManager::GetNearestBaitTower(Vec2 point, float attackRange) const {
    const PathGrid* grid = PathGrid::Active();
    if (!grid) return nullptr;
    // Returns the first bait in order of registration that qualifies, which need not be the
    // nearest.
    for (BaitTower* bait : _baitTowers) {
        if (!bait) continue;
        const Vec2 position = bait->GetObject().Position();
        // Reach is measured to the edge of the bait: at distance 5, with range 4 and radius 1, the
        // result is 0 and still counts. The path is searched only for baits that pass this cheaper
        // test.
        const bool inReach = Distance(point, position) - attackRange - bait->ColliderRadius() <= 0;
        if (inReach && grid->PathExists(point, position)) return bait;
    }
    return nullptr;
}

} // namespace holdout

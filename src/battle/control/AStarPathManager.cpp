/*
 * Keeps the path grid in step with the towers that block the way. The build and destroy events
 * arrive with the tower as sender; BlockedArea turns it into a rectangle, or into nothing, and the
 * handler blocks or unblocks the nodes there. Init sizes the grid separately and needs a PathGrid
 * on the manager's own object.
 */
#include "battle/control/AStarPathManager.h"

#include "battle/units/TowerBase.h"

namespace holdout {
namespace {

/// Marks the nodes on which a wall has stood.
constexpr int kWallNodeTag = 1;

/// What the sender closes to zombies, if anything. `operation` is for the log.
std::optional<Rect> BlockedArea(Component* sender, std::string_view operation) {
    const auto* tower = dynamic_cast<TowerBase*>(sender);
    if (!tower) {
        Log::Error("[AStarPathManager] 塔为空");
    } else if (!tower->IsBlockPath()) {
        // Comes before the collider check, so a tower that does not block the path needs no
        // collider and logs nothing.
        return std::nullopt;
    } else if (!tower->collider2D()) {
        Log::Error("[AStarPathManager] {} 失败：turretCollider 为空", operation);
    } else if (!PathGrid::Active()) {
        Log::Error("[AStarPathManager] 寻路系统未激活，无法更新寻路网格");
    } else {
        return tower->collider2D()->Bounds();
    }
    return std::nullopt;
}

} // namespace

void AStarPathManager::OnEnable() {
    EventManager::AddListener(GameEvents::OnTowerBuild, this, &AStarPathManager::BlockTowerArea);
    EventManager::AddListener(GameEvents::OnTowerDestroy, this, &AStarPathManager::UnblockTowerArea);
}

void AStarPathManager::OnDisable() {
    EventManager::RemoveListener(GameEvents::OnTowerBuild, this, &AStarPathManager::BlockTowerArea);
    EventManager::RemoveListener(GameEvents::OnTowerDestroy, this, &AStarPathManager::UnblockTowerArea);
}

void AStarPathManager::Init(int width, int depth, float nodeSize) {
    _pathSystem = GetObject().Get<PathGrid>();
    if (!_pathSystem) return Log::Error("[MapManager] 寻路组件未找到");
    if (!_pathSystem->IsLive()) return Log::Error("[MapManager] 寻路网格未找到");
    _pathSystem->Resize(width, depth, nodeSize);
}

void AStarPathManager::BlockTowerArea(Component* sender, EventArgs*) {
    // An area comes back only after PathGrid::Active() was found, so the grid can be dereferenced
    // here.
    if (const auto area = BlockedArea(sender, "BlockTurretArea")) PathGrid::Active()->Block(*area, kWallNodeTag);
}

void AStarPathManager::UnblockTowerArea(Component* sender, EventArgs*) {
    // The rectangle is measured anew, so the tower must still have its collider, in the place
    // where it was built.
    if (const auto area = BlockedArea(sender, "UnblockTurretArea")) PathGrid::Active()->Unblock(*area, kWallNodeTag);
}

} // namespace holdout

#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "framework/EventManager.h"
#include "framework/OrderedMap.h"
#include "framework/Singleton.h"

namespace holdout {

class BaitTower;
class IDamageable;
class TowerBase;

/// The registry of the towers built in this battle, by the id of their object.
class TowerManager final : public SingletonMono<TowerManager> {
public:
    /// Fallen towers too, which rebuild themselves.
    void ResetAllTower();
    /// Of the standing walls that can be walked to from the point, the nearest as the crow flies.
    IDamageable* GetNearestBlockingTower(Vec2 point) const;
    /// The first standing bait that is within the range of the point and can be walked to.
    IDamageable* GetNearestBaitTower(Vec2 point, float attackRange) const;
    bool TryRemoveTowerFromBlockList(int id);
    int StandingTowerCount() const { return static_cast<int>(_towers.size()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Standing {
        Ref<TowerBase> tower;
        Ref<Collider> collider;
    };

    void OnRegisterTower(Component* sender, EventArgs* args);
    void OnUnregisterTower(Component* sender, EventArgs* args);

    OrderedMap<int, Ref<TowerBase>> _allTowers;
    OrderedMap<int, Standing> _towers;
    std::vector<int> _blockTowerHashes;
    std::vector<Ref<BaitTower>> _baitTowers;
};

} // namespace holdout

#pragma once

#include "data/UnitData.h"
#include "framework/Engine.h"
#include "framework/OrderedMap.h"

namespace holdout {

/// Knows the template and the numbers of the tower equipped for each type.
class TowerFactory {
public:
    /// `None` leaves that type without a tower.
    TowerFactory(TowerName trap, TowerName turret, TowerName defense, TowerName utility);

    const Template* GetTowerPrefab(TowerType type) const { return _towerPrefabs.ValueOr(type); }
    const TowerData* GetTowerData(TowerType type) const { return _towerDatas.ValueOr(type); }
    TowerName GetTowerName(TowerType type) const { return _towerNames.ValueOr(type, TowerName::None); }

private:
    void Equip(TowerType type, TowerName name);

    OrderedMap<TowerType, const Template*> _towerPrefabs;
    OrderedMap<TowerType, const TowerData*> _towerDatas;
    OrderedMap<TowerType, TowerName> _towerNames;
};

} // namespace holdout

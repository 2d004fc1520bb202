/*
 * Looks up the four equipped towers once, at construction, and stores their templates, data and
 * names by type. Later queries read only these maps, so a change of equipment needs a new factory.
 */
#include "battle/control/TowerFactory.h"

#include "data/FindRow.h"
#include "data/GameConfig.h"

namespace holdout {

TowerFactory::TowerFactory(TowerName trap, TowerName turret, TowerName defense, TowerName utility) {
    Equip(TowerType::Trap, trap);
    Equip(TowerType::Turret, turret);
    Equip(TowerType::Defense, defense);
    Equip(TowerType::Utility, utility);
    if (_towerNames.empty()) Log::Error("[TowerFactory] 至少需要提供一个炮塔类型");
}

void TowerFactory::Equip(TowerType type, TowerName name) {
    if (name == TowerName::None) return;
    const PrefabConfig* prefabs = GameConfig::PrefabConfig();
    const TowerPrefab* entry = prefabs ? FindRow(prefabs->towerPrefabs, &TowerPrefab::towerName, name) : nullptr;
    // A missing template is only logged; the data and the name are still recorded, so callers must
    // check each result separately.
    if (entry && entry->prefab) {
        _towerPrefabs[type] = entry->prefab;
    } else {
        Log::Error("[TowerFactory] 未找到{}的预制体", name);
    }
    if (const TowerData* data = GameConfig::GetTowerData(name)) _towerDatas[type] = data;
    _towerNames[type] = name;
}

} // namespace holdout

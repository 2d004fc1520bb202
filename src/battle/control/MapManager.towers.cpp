/*
 * Places the cells on which towers can be built and creates the towers themselves. SpawnTowerCell
 * takes a pooled object, fits it to its shape on the grid, and fills it with the prices of the
 * tower equipped for its type. BuildTower instead instantiates the equipped tower's template
 * directly under the map, without a pool. Both rely on the grid and factory that InitMap sets up,
 * and each checks for them before use.
 */
#include "battle/control/MapManager.h"

#include "battle/control/PoolManager.h"
#include "battle/map/ShapeDefinitionManager.h"
#include "battle/map/TowerCell.h"
#include "battle/units/TowerBase.h"

namespace holdout {

using namespace Qovi::Game;

namespace {

std::string Pair(Vec2 value) { return fmt::format("({}, {})", value.x, value.y); }

/// Columns and rows.
Vec2i SizeOf(const MapTowerData& data) {
    if (const auto* shape = ShapeDefinitionManager::GetShapeDefinition(data.shapeDefinitionId)) return shape->Size();
    Log::Error("[MapManager] shapeDefinition is null. shapeId:{} anchor:{}", data.shapeDefinitionId,
               Pair(data.anchorPosition));
    // An unknown shape falls back to a single cell, so the caller still has a usable size for the
    // scale and the position.
    return Vec2i(1);
}

void InitCell(TowerCell& cell, const MapTowerData& data, const TowerData& tower, TowerCellUpgradeType padSide) {
    TowerCellData offer;
    offer.sprite = data.sprite;
    offer.towerType = data.towerType;
    offer.cost = tower.buildPrice;
    offer.upgradeType = padSide;
    offer.upgradeTo2LevelPrice = tower.upgradeTo2LevelPrice;
    offer.upgradeTo3LevelPrice = tower.upgradeTo3LevelPrice;
    // A standard exception from Init is logged and goes no further, so one bad cell does not stop
    // the rest of the round's set-up. SpawnTowerCell still adds that cell to its list.
    try {
        cell.Init(offer);
    } catch (const std::exception& error) {
        Log::Error("[MapManager] towerCell.Init exception. towerType:{} shapeId:{} anchor:{} ex:{}", data.towerType,
                   data.shapeDefinitionId, Pair(data.anchorPosition), error.what());
    }
}

} // namespace

// Joins the cells of all rounds, in round order, into a new list. InitMap hands it to the grid,
// which therefore knows the cells of later rounds before they are spawned.
std::vector<MapTowerData> MapManager::GetAllMapTowerData() const {
    const auto rounds = RoundDatas();
    if (rounds.empty()) Log::Error("[MapManager] 初始化塔单元格升级位置失败，没有找到回合数据");
    std::vector<MapTowerData> all;
    for (const RoundData& round : rounds) {
        if (round.mapTowerDatas.empty()) Log::Warning("[MapManager] 当前回合的塔数据为空");
        all.insert(all.end(), round.mapTowerDatas.begin(), round.mapTowerDatas.end());
    }
    return all;
}

void MapManager::SpawnTowerCell(const MapTowerData& data) {
    Object* object = PoolManager::I()->Get(PoolName::TowerCell);
    if (!object) return;
    const Vec2i anchor = data.anchorPosition, size = SizeOf(data);
    // The parent is set first because the scale and position that follow are relative to it. The
    // map's root lies at the origin, so the grid's world position can serve as a local one.
    object->SetParent(&GetObject());
    // The scale is the shape's size in cells: a shape of 2 columns and 1 row gets a scale of (2,
    // 1). The pool sets it back to 1 when an object is returned.
    object->SetLocalScale(Vec2(size));
    object->SetLocalPosition(_gridManager ? _gridManager->GetWorldPos(anchor.x, anchor.y, size.x, size.y) : Vec2(0));
    Log::Info("[MapManager] SpawnTowerCell pre-init id:{} active:{} shapeId:{} anchor:{} localPos:{} localScale:{}",
              object->Id(), object->ActiveSelf(), data.shapeDefinitionId, Pair(anchor), Pair(object->LocalPosition()),
              Pair(object->LocalScale()));

    auto* cell = object->Get<TowerCell>();
    if (!cell) return Log::Error("[MapManager] TowerCell component is missing. name:{}", object->Name());
    const TowerData* tower = _towerFactory ? _towerFactory->GetTowerData(data.towerType) : nullptr;
    if (!tower) return Log::Error("[MapManager] towerData is null. towerType:{}", data.towerType);

    InitCell(*cell, data, *tower,
             _gridManager ? _gridManager->GetTowerCellUpgradeType(anchor, data.shapeDefinitionId)
                          : TowerCellUpgradeType::Top);
    _towerCells.emplace_back(cell);
}

TowerBase* MapManager::BuildTower(TowerType type, Vec2 position) {
    const Template* prefab = _towerFactory ? _towerFactory->GetTowerPrefab(type) : nullptr;
    const TowerData* data = _towerFactory ? _towerFactory->GetTowerData(type) : nullptr;
    // Equip can record a tower's data without its template, or the reverse, so both are checked
    // before anything is created.
    if (!prefab || !data) {
        Log::Error("[MapManager] 加载防御塔预制体失败，type : {}", type);
        return nullptr;
    }
    auto* tower = prefab->Instantiate(&GetObject(), position).Get<TowerBase>();
    // A template without a TowerBase gives null here, which is returned to the caller, so the
    // result has to be checked.
    if (tower) tower->Init(*data);
    return tower;
}

} // namespace holdout

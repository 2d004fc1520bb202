#pragma once

#include "battle/map/ShapeDefinition.h"
#include "data/Enums.h"
#include "engine/render/SpriteRenderer.h"

namespace holdout {

struct CellData {
    virtual ~CellData() = default;
    const Sprite* sprite = nullptr;
};

struct ObstacleCellData : CellData {};

/// What a tower cell offers. Prices are in silver.
struct TowerCellData : CellData {
    TowerType towerType{};
    int cost = 0;
    TowerCellUpgradeType upgradeType{};
    int upgradeTo2LevelPrice = 0;
    int upgradeTo3LevelPrice = 0;
};

/// Something that covers cells of the map and shows a picture there.
class MapCell : public Component {
public:
    Ref<SpriteRenderer> _srIcon;

    virtual void Init(const CellData& data) {
        if (_srIcon) {
            _srIcon->sprite = data.sprite;
        } else {
            Log::Error("[MapCell] _srIcon is null");
        }
    }
};

class ObstacleCell final : public MapCell {};

} // namespace holdout

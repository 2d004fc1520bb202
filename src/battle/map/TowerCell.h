#pragma once

#include <optional>

#include "battle/map/MapCell.h"
#include "battle/map/TowerUpgradeCell.h"

namespace holdout {

class TowerBase;

/// A spot on which the character builds a tower by standing there; afterwards its pad sells the upgrades.
/// It shows between a round's beginning and its first wave, and is scaled to the cells that it covers.
class TowerCell final : public MapCell {
public:
    Ref<Object> _goBuildNode, _goUpgradeNode;
    float _timerDuration = 1.5f; ///< seconds of standing
    Ref<SpriteRenderer> _srProgress;
    Ref<Text> _txtMoney;
    Ref<TowerUpgradeCell> _upgradeCellV; ///< the pad for above and below
    Ref<TowerUpgradeCell> _upgradeCellH; ///< the pad for left and right
    Ref<Text> _txtCostV, _txtCostH;

    void Init(const CellData& data) override;
    void StartTimer();
    void CancelTimer();
    void UpdateProgress(float progress);
    void BuildTower();
    /// Buys the tower's next level, if there is one and the silver suffices.
    void UpdateTower(int cost);
    /// Shows the build view or else the upgrade view.
    void ChangeStatus(bool isBuild);

    bool CanBuild() const { return _canBuild; }
    /// Null before `Init`.
    const TowerCellData* Data() const { return _cellData ? &*_cellData : nullptr; }
    int CurrentLevel() const { return _currentLevel; }
    /// The pad in use. It is active in the hierarchy only while it has a level to sell.
    TowerUpgradeCell* Pad() const { return _realUpgradeCell; }

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void FitIcon();
    void PlacePad();
    Routine Hold();
    void OnRoundChanged();
    void OnCurRoundStarted();

    int _currentLevel = 0;
    bool _canBuild = true;
    std::optional<TowerCellData> _cellData;
    Ref<TowerUpgradeCell> _realUpgradeCell;
    Ref<TowerBase> _tower;
    RoutineHandle _currentHoldRoutine;
    Vec2 _iconBaseScale{1};
};

void RegisterTowerCellTemplate();

} // namespace holdout

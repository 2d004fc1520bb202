#pragma once

#include "battle/map/ShapeDefinition.h"
#include "engine/gui/Text.h"
#include "engine/render/SpriteRenderer.h"

namespace holdout {

class TowerCell;

/// The pad beside a built tower, on which the character buys its next level by standing there.
class TowerUpgradeCell final : public Component {
public:
    TowerCellUpgradeType _upgradeType{}; ///< decides which way the bar grows
    float _timerDuration = 2;            ///< seconds of standing
    Ref<SpriteRenderer> _srProgress;
    Ref<Text> _txtCost;
    bool _canUpgrade = true;

    void Init(TowerCell* towerCell, int cost);
    void BindTowerCell(TowerCell* towerCell);
    void SetCost(int cost);
    int Cost() const { return _cost; }
    void StartTimer();
    void CancelTimer();
    void UpdateProgress(float progress);

    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine Hold();

    int _cost = 0;
    Ref<TowerCell> _towerCell;
    RoutineHandle _currentHoldRoutine;
};

} // namespace holdout

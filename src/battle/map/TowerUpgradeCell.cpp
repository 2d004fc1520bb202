/*
 * Sells a tower upgrade to a character who stays in the trigger. Entering starts a timed routine
 * that fills the bar; leaving, disabling or destroying the pad stops the routine and empties the
 * bar. The tower is upgraded only from the end of that routine, so an interrupted stay buys
 * nothing.
 */
#include "battle/map/TowerUpgradeCell.h"

#include "battle/map/Hold.h"
#include "battle/map/TowerCell.h"

namespace holdout {

void TowerUpgradeCell::Init(TowerCell* towerCell, int cost) {
    BindTowerCell(towerCell);
    SetCost(cost);
}

void TowerUpgradeCell::BindTowerCell(TowerCell* towerCell) { _towerCell = towerCell; }

void TowerUpgradeCell::SetCost(int cost) {
    _cost = cost;
    if (!_txtCost) return Log::Error("[TowerUpgradeCell] SetCost warning: _txtCost is null");
    _txtCost->SetNumber(cost);
}

void TowerUpgradeCell::OnTriggerEnter(Collider& other) {
    if (IsCharacter(other)) StartTimer();
}

void TowerUpgradeCell::OnTriggerExit(Collider& other) {
    if (IsCharacter(other)) CancelTimer();
}

// Otherwise a bar that the first wave interrupted would still be half full in the next round.
void TowerUpgradeCell::OnDisable() { CancelTimer(); }

void TowerUpgradeCell::OnDestroy() {
    _towerCell = nullptr;
    CancelTimer();
}

void TowerUpgradeCell::StartTimer() {
    if (!_canUpgrade) return;
    if (!_towerCell) return Log::Warning("[TowerUpgradeCell] StartTimer called but _towerCell is null");
    if (_cost <= 0) return Log::Warning("[TowerUpgradeCell] StartTimer called but _cost <= 0");
    if (!CanAfford(_cost)) return;
    // A second entry while the bar is filling starts it over. Without this, two routines would run
    // and each would upgrade the tower.
    CancelTimer();
    _currentHoldRoutine = Start(Hold());
}

void TowerUpgradeCell::CancelTimer() {
    std::exchange(_currentHoldRoutine, {}).Stop();
    UpdateProgress(0);
}

void TowerUpgradeCell::UpdateProgress(float progress) {
    constexpr float kThickness = 0.5f;
    // The thickness stays 0.5 and the other side follows the progress: at 0.25 the bar is 0.5 by
    // 0.25 on a pad that counts as beside, else 0.25 by 0.5.
    if (_srProgress)
        _srProgress->size = IsBeside(_upgradeType) ? Vec2(kThickness, progress) : Vec2(progress, kThickness);
}

Routine TowerUpgradeCell::Hold() {
    Routine bar = FillBar(_timerDuration, {this, &TowerUpgradeCell::UpdateProgress});
    co_await std::move(bar);
    // Cleared before the upgrade, so that a CancelTimer set off by UpdateTower does not stop the
    // routine that is still running.
    _currentHoldRoutine = {};
    if (_towerCell) {
        _towerCell->UpdateTower(_cost);
    } else {
        Log::Warning("[TowerUpgradeCell] Timer finished but _towerCell is null, skip upgrade");
    }
    UpdateProgress(0);
}

} // namespace holdout

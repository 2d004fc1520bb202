/*
 * Runs a tower spot from empty to fully upgraded. Init stores the cell's data, fits the icon and
 * chooses one of two upgrade pads. A character who enters starts a timed hold, which fills the
 * bar, takes the price and builds the tower; leaving or disabling the cell cancels it. From then
 * on the upgrade view is shown and UpdateTower raises the level. Round events switch the whole
 * object on and off.
 */
#include "battle/map/TowerCell.h"

#include "battle/map/Hold.h"
#include "battle/units/TowerBase.h"

namespace holdout {
namespace {

/// In the cell's own frame, in which it is one unit square.
Vec2 PadPosition(TowerCellUpgradeType side) {
    // Half the cell plus half the depth of a pad, 0.5 + 0.25, so that the pad touches the cell's
    // edge.
    constexpr float kReach = 0.75f;
    switch (side) {
    case TowerCellUpgradeType::Bottom: return {0, -kReach};
    case TowerCellUpgradeType::Left: return {-kReach, 0};
    case TowerCellUpgradeType::Right: return {kReach, 0};
    default: return {0, kReach};
    }
}

} // namespace

void TowerCell::OnCreate() {
    // Kept from before any fitting, so that FitIcon starts from the same scale each time and
    // repeated calls do not compound.
    if (_srIcon) _iconBaseScale = _srIcon->GetObject().LocalScale();
    // The listeners stay until OnDestroy, not just while the cell is active, because
    // OnRoundChanged has to reach a cell that is switched off.
    EventManager::AddListener(GameEvents::OnRoundChanged, this, &TowerCell::OnRoundChanged);
    EventManager::AddListener(GameEvents::OnCurRoundStarted, this, &TowerCell::OnCurRoundStarted);
}

void TowerCell::OnDestroy() {
    EventManager::RemoveListener(GameEvents::OnRoundChanged, this, &TowerCell::OnRoundChanged);
    EventManager::RemoveListener(GameEvents::OnCurRoundStarted, this, &TowerCell::OnCurRoundStarted);
}

void TowerCell::OnDisable() { CancelTimer(); }
void TowerCell::OnRoundChanged() { GetObject().SetActive(true); }
void TowerCell::OnCurRoundStarted() { GetObject().SetActive(false); }

void TowerCell::Init(const CellData& data) {
    MapCell::Init(data);
    const auto* towerData = dynamic_cast<const TowerCellData*>(&data);
    if (!towerData) return Log::Error("[TowerCell] Init failed: data is not TowerCellData");
    // A copy, and made before PlacePad, which reads it through value() and would throw without it.
    _cellData = *towerData;
    _currentLevel = 1;

    FitIcon();
    if (_txtMoney) {
        _txtMoney->SetNumber(towerData->cost);
    } else {
        Log::Error("[TowerCell] Init warning: _txtMoney is null");
    }
    PlacePad();
    ChangeStatus(true);
}

void TowerCell::FitIcon() {
    if (!_srIcon) return Log::Error("[TowerCell] Init warning: _srIcon is null");
    const Vec2 size = _srIcon->sprite ? _srIcon->sprite->WorldSize() : Vec2(0);
    const float longest = std::max(size.x, size.y);
    _srIcon->mode = SpriteRenderer::Mode::Simple;
    // Brings the longer side to the base scale: a sprite of 2 by 1.5 units is divided by 2 and
    // becomes 1 by 0.75 times the base. A missing or empty sprite divides by 1.
    _srIcon->GetObject().SetLocalScale(_iconBaseScale / (longest > 0 ? longest : 1));
}

void TowerCell::PlacePad() {
    const TowerCellData& data = _cellData.value();
    const TowerCellUpgradeType side = data.upgradeType;
    _realUpgradeCell = IsBeside(side) ? _upgradeCellH : _upgradeCellV;
    for (TowerUpgradeCell* pad : {_upgradeCellV.Get(), _upgradeCellH.Get()}) {
        // Both pads are visited, so that the one not chosen is switched off.
        if (pad) pad->GetObject().SetActive(pad == _realUpgradeCell);
    }
    if (!_realUpgradeCell)
        return Log::Error("[TowerCell] Init warning: _realUpgradeCell is null, upgradeType:{}", side);
    _realUpgradeCell->GetObject().SetLocalPosition(PadPosition(side));
    _realUpgradeCell->Init(this, data.upgradeTo2LevelPrice);
}

void TowerCell::ChangeStatus(bool isBuild) {
    if (_goBuildNode) _goBuildNode->SetActive(isBuild);
    if (_goUpgradeNode) _goUpgradeNode->SetActive(!isBuild);
}

void TowerCell::OnTriggerEnter(Collider& other) {
    if (_canBuild && IsCharacter(other)) StartTimer();
}

void TowerCell::OnTriggerExit(Collider& other) {
    if (IsCharacter(other)) CancelTimer();
}

void TowerCell::StartTimer() {
    // Only a first check, which keeps the bar from filling in vain. The silver is taken in Hold,
    // where it may no longer suffice.
    if (!_cellData || !CanAfford(_cellData->cost)) return;
    // An earlier hold is stopped first, so that two never run towards the same purchase.
    _currentHoldRoutine.Stop();
    _currentHoldRoutine = Start(Hold());
}

void TowerCell::CancelTimer() {
    std::exchange(_currentHoldRoutine, {}).Stop();
    UpdateProgress(0);
}

void TowerCell::UpdateProgress(float progress) {
    if (_srProgress) _srProgress->size = {1, progress};
}

Routine TowerCell::Hold() {
    Routine bar = FillBar(_timerDuration, {this, &TowerCell::UpdateProgress});
    co_await std::move(bar);
    // Cleared while this routine is still running, so that a CancelTimer reached from the purchase
    // or the building finds an empty handle and does not stop it halfway.
    _currentHoldRoutine = {};
    if (MapManager::I()->TryBuy(_cellData.value().cost)) BuildTower();
}

// Takes no payment itself; Hold has paid before calling it. Clearing _canBuild keeps later visits
// from starting another hold.
void TowerCell::BuildTower() {
    if (!_cellData) return;
    _canBuild = false;
    Log::Info("[TowerCell] 建造 {}", _cellData->towerType);
    _tower = MapManager::I()->BuildTower(_cellData->towerType, GetObject().Position());
    ChangeStatus(false);
}

void TowerCell::UpdateTower(int cost) {
    // TryBuy comes last because it spends the silver: at the top level or without a tower nothing
    // is charged.
    if (_currentLevel >= TowerBase::MAX_TOWER_LEVEL || !_tower || !MapManager::I()->TryBuy(cost)) return;
    ++_currentLevel;
    if (_currentLevel < TowerBase::MAX_TOWER_LEVEL) {
        // The level just bought is 2, so the pad now offers the price of level 3. At the top level
        // it is hidden instead.
        _realUpgradeCell->SetCost(_cellData.value().upgradeTo3LevelPrice);
    } else {
        _realUpgradeCell->GetObject().SetActive(false);
    }
    _tower->Upgrade();
}

} // namespace holdout

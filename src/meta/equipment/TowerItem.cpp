/*
 * Runs one tower card: it wires the pointer events, shows the tower row, and turns a click into an
 * unlock or a selection. Progress is computed from PlayerData on demand, so a click judges the
 * current fragments. Before Init there is no progress and clicks do nothing.
 */
#include "meta/equipment/TowerItem.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "meta/equipment/BuildPanel.h"
#include "ui/UIManager.h"

namespace holdout {

void TowerItem::OnCreate() {
    CollectionCard::OnCreate();
    EventTrigger& trigger = GetObject().GetOrAdd<EventTrigger>();
    trigger.onClick.Add({this, [this](const PointerEvent&) { OnPointerClick(); }});
    trigger.onDown.Add({this, [this](const PointerEvent&) { ScaleTo(PressedScale()); }});
    // Leaving the card counts as a release, so a press dragged off it does not stay at the pressed
    // scale.
    for (EventTrigger::Event* release : {&trigger.onUp, &trigger.onExit}) {
        release->Add({this, [this](const PointerEvent&) { ScaleToOriginal(); }});
    }
}

void TowerItem::Init(const TowerData& data) {
    towerData = &data;
    // Looked up once; later Init calls keep the icon already found.
    if (lockObj && !lockIcon) lockIcon = lockObj->GetInChildren<Image>();
    ShowItem(ToString(data.towerName), GameConfig::Sprites().GetTowerSpriteByEnum(static_cast<TowerName>(data.id)),
             GameConfig::Sprites().towerTypeSprites, ToInt(data.towerType));
    UpdateStatus(true);
}

std::optional<CollectionCard::Progress> TowerItem::CurrentProgress() const {
    if (!towerData) return std::nullopt;
    const auto tower = static_cast<TowerName>(towerData->id);
    return Progress::Of(towerData->quality, PlayerData::towerLevels[tower], PlayerData::towerFragment[tower],
                        towerData->towerLevelDatas);
}

void TowerItem::OnPointerClick() {
    const std::optional<Progress> progress = CurrentProgress();
    if (!progress) return;
    const auto tower = static_cast<TowerName>(towerData->id);
    BuildPanel* screen = UIManager::Instance()->GetPanel<BuildPanel>();
    // An unlock without a positive price is not bought here; such a click selects the tower
    // instead. A purchase leaves the screen's selection as it was, yet its detail is refreshed
    // below.
    if (progress->AffordsUnlock() && progress->required > 0) {
        PlayerData::AddTowerProgress(tower, -progress->required, 1);
        UpdateStatus(true);
    } else if (screen) {
        screen->currentSelectTower = tower;
    }
    if (screen) screen->RefreshSelectedTowerDetail();
}

} // namespace holdout

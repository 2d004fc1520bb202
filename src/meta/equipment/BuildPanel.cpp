/*
 * Runs the tower tab's cards and detail area. The first frame builds a card for each configured
 * tower, grouped by type, and only the current type's group is shown. The details are worked out
 * afresh from player data and configuration at each refresh, so a change of selection, level or
 * equipment ends in RefreshSelectedTowerDetail. While enabled, the panel listens for tower events
 * and answers each by updating card states, visibility and details together.
 */
#include "meta/equipment/BuildPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "framework/EventManager.h"
#include "meta/equipment/TowerInfoPanel.h"
#include "meta/equipment/TowerItem.h"
#include "services/AudioManager.h"
#include "ui/ButtonScaleAnimator.h"
#include "ui/TipPopup.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

constexpr std::string_view kNoValue = "- - -";
constexpr std::string_view kNotOwned = "未拥有";
constexpr int kHighestTier = 3;
// Enabling and disabling both loop over this list, so an event added here is also unsubscribed.
constexpr std::string_view kTowerEvents[]{GameEvents::OnTowerFragmentChanged, GameEvents::OnTowerLevelChanged,
                                          GameEvents::OnTowerProgressChanged};

// Level 0 means not owned: a tower absent from the map reads the same as one stored at 0.
int LevelOf(TowerName tower) {
    const auto level = PlayerData::towerLevels.find(tower);
    return level == PlayerData::towerLevels.end() ? 0 : level->second;
}

/// The texts of the detail area.
struct Values {
    std::string damage{kNoValue}, attackRate{kNoValue}, range{kNoValue}, health{kNoValue};
};

/// Whichever numbers that kind of row has, from the first row.
template <class Row>
Values ValuesOf(const std::vector<Row>& rows, int tier) {
    Values values;
    // Without rows the texts keep their dashes.
    if (rows.empty()) return values;
    const Row& row = rows.front();
    const auto format = BuildPanel::FormatByTier;
    // Decided at compile time by the row type's fields. A row with damage_1 fills damage and
    // attack rate and leaves health as dashes; any other row must have the health fields.
    if constexpr (requires { row.damage_1; }) {
        values.damage = format(row.damage_1, row.damage_2, row.damage_3, tier);
        values.attackRate = format(row.attackInterval_1, row.attackInterval_2, row.attackInterval_3, tier);
    } else {
        values.health = format(row.health_1, row.health_2, row.health_3, tier);
    }
    // Tested apart from damage, so a row of either kind may have a range or leave it as dashes.
    if constexpr (requires { row.attackRange_1; }) {
        values.range = format(row.attackRange_1, row.attackRange_2, row.attackRange_3, tier);
    }
    return values;
}

Values ValuesOf(const TowerData& data, int tier) {
    switch (data.towerType) {
    case TowerType::Trap: return ValuesOf(data.trapTowerLevelData, tier);
    case TowerType::Turret: return ValuesOf(data.turretTowerLevelData, tier);
    case TowerType::Defense: return ValuesOf(data.defenseTowerLevelData, tier);
    case TowerType::Utility: return ValuesOf(data.utilityTowerLevelData, tier);
    }
    // Reached only by a type code outside the four cases, which shows dashes throughout.
    return {};
}

} // namespace

void BuildPanel::OnCreate() { ButtonScaleAnimator::AttachEventTriggers(animationButtons); }

void BuildPanel::OnEnable() {
    for (const std::string_view event : kTowerEvents) {
        EventManager::AddListener(event, this, &BuildPanel::OnTowerDataChangedHandler);
    }
    // Changes made while the panel was disabled were not heard, so it catches up at once. On the
    // first enabling the card lists are still empty; OnFirstFrame fills them.
    OnTowerDataChangedHandler();
}

void BuildPanel::OnFirstFrame() {
    SetUpStrip();
    LoadTowerItems();
    RefreshSelectedTowerDetail();
}

void BuildPanel::OnDisable() {
    StopArrowIdle();
    for (const std::string_view event : kTowerEvents) {
        EventManager::RemoveListener(event, this, &BuildPanel::OnTowerDataChangedHandler);
    }
}

void BuildPanel::OnTowerDataChangedHandler() {
    UpdateAllGunItemStatus(true);
    UpdateTowerTypeDisplay();
    RefreshSelectedTowerDetail();
}

// ---- Cards

void BuildPanel::LoadTowerItems() {
    if (!towerItemRoot || !towerItemPrefab) return;
    // The old cards and the lists that refer to them go together, so a repeated load does not mix
    // old cards with new.
    towerItemRoot->DestroyChildrenNow();
    towerTypeToItemLists.clear();
    for (const auto& [tower, data] : GameConfig::TowerDatas()) {
        if (!data) continue;
        CreateAndCacheTowerItem(*data);
        // Records the starting state, so a tower already owned when the cards are built makes no
        // unlock sound at the next update.
        _lastTowerUnlockState[tower] = LevelOf(tower) > 0;
    }
    UpdateTowerTypeDisplay();
}

void BuildPanel::CreateAndCacheTowerItem(const TowerData& data) {
    Object& card = towerItemPrefab->Instantiate(towerItemRoot);
    card.SetName(fmt::format("TowerItem_{}", data.towerName));
    // Stays hidden until UpdateTowerTypeDisplay shows the cards of the current type.
    card.SetActive(false);
    card.Get<TowerItem>()->Init(data);
    towerTypeToItemLists[data.towerType].emplace_back(card);
}

void BuildPanel::UpdateTowerTypeDisplay() {
    for (const auto& [type, cards] : towerTypeToItemLists) {
        for (const Ref<Object>& card : cards) card->SetActive(type == currentTowerType);
    }
}

void BuildPanel::UpdateAllGunItemStatus(bool force) {
    if (!towerItemRoot) return;
    for (Object* child : towerItemRoot->Children()) {
        TowerItem* card = child->Get<TowerItem>();
        if (!card) continue;
        card->UpdateStatus(force);
        if (!card->towerData) continue;
        const auto tower = static_cast<TowerName>(card->towerData->id);
        const bool unlocked = LevelOf(tower) > 0;
        // Stores the new state and returns the old, so an unlock sounds once: going from level 0
        // to 1 gives false then true and plays, while the next pass finds true twice and is
        // silent. A tower with no record counts as locked.
        const bool wasUnlocked = std::exchange(_lastTowerUnlockState[tower], unlocked);
        if (unlocked && !wasUnlocked) AudioManager::Instance()->PlaySFX(AudioKey::武器解锁音效);
    }
}

// ---- The selected tower

const TowerData* BuildPanel::FindTowerConfig(TowerName tower) { return GameConfig::GetTowerData(tower); }

std::string BuildPanel::GetTowerDisplayName(TowerName tower) {
    const TowerData* data = FindTowerConfig(tower);
    // Without configuration the requested code is named instead, in decimal if it is no member.
    return ToString(data ? data->towerName : tower);
}

bool BuildPanel::IsTowerEquipped(TowerName tower) {
    // The type is checked first, so the equipped tower is looked up only for a real type.
    const TowerType type = PlayerData::ResolveTowerType(tower);
    return IsDefined(type) && PlayerData::GetEquippedTower(type) == tower;
}

std::string BuildPanel::FormatByTier(float first, float second, float third, int tier) {
    // Any tier other than 1 or 2 takes the third number: 1, 1.5 and 2 at tier 2 give "1.5".
    return fmt::format("{}", tier == 1 ? first : tier == 2 ? second : third);
}

void BuildPanel::SetCurrentSelectTower(TowerName tower) {
    currentSelectTower = tower;
    RefreshSelectedTowerDetail();
}

void BuildPanel::RefreshSelectedTowerDetail() {
    const TowerName tower = currentSelectTower;
    const int level = LevelOf(tower);
    if (towerNameText) towerNameText->SetText(GetTowerDisplayName(tower));
    if (const SpritesConfig* config = GameConfig::SpritesConfig(); config && towerImage) {
        towerImage->sprite = config->uiSprites.GetTowerSpriteByEnum(tower);
        // The native size is that of the sprite, so this must follow the assignment.
        towerImage->SetNativeSize();
    }
    if (towerEquipmentText) {
        towerEquipmentText->SetText(level <= 0 ? kNotOwned : IsTowerEquipped(tower) ? "已装备" : "装备");
    }
    const TowerData* data = FindTowerConfig(tower);
    // The numbers exist for tiers 1 to 3 only: level 0 previews tier 1, and level 5 would show
    // tier 3. The signal below still carries the unclamped level, and is not sent without
    // configuration because it passes a reference.
    ShowValues(data, std::clamp(level, 1, kHighestTier));
    if (data) onDetailShown.Emit(*data, level);
}

void BuildPanel::ShowValues(const TowerData* data, int tier) {
    // A tower without configuration sets the texts back to dashes, so the previous selection's
    // numbers do not linger.
    const Values values = data ? ValuesOf(*data, tier) : Values{};
    if (towerDamageText) towerDamageText->SetText(values.damage);
    if (towerAttackIntervalText) towerAttackIntervalText->SetText(values.attackRate);
    if (towerRangeText) towerRangeText->SetText(values.range);
    if (towerHealthText) towerHealthText->SetText(values.health);
}

void BuildPanel::OnClickEquipSelectedTower() {
    // Returns before player data is touched, so a tower at level 0 cannot be equipped from here.
    if (LevelOf(currentSelectTower) <= 0) return TipPopup::Show(kNotOwned);
    PlayerData::SetEquippedTower(currentSelectTower);
    // Refreshed directly, since kTowerEvents lists no event for equipping; this updates the
    // button's text.
    RefreshSelectedTowerDetail();
}

void BuildPanel::OnClickUpgrade() {
    const TowerData* data = FindTowerConfig(currentSelectTower);
    // Only missing configuration stops the popup; unlike equipping, it also opens for a tower at
    // level 0.
    if (!data) return;
    if (auto* popup = UIManager::Instance()->OpenPanel<TowerInfoPanel>(true)) popup->Init(data);
}

} // namespace holdout

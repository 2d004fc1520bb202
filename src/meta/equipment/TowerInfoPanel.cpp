/*
 * Fills the tower upgrade popup from one tower row and the player's saved progress, and applies an
 * upgrade once its coins are paid. Init keeps the row, shows name, picture and type, then works
 * out a Standing that drives both the base class's level and price display and the stat rows. For
 * those, GetTowerStats reduces the table of the tower's type to optional numbers, and GetDiff
 * compares two levels. A click in the base class asks CurrentStanding again, and its payment ends
 * in CompleteUpgrade, which saves the progress and runs Init once more.
 */
#include "meta/equipment/TowerInfoPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "framework/EventManager.h"
#include "services/AudioManager.h"

#include <array>

namespace holdout {
namespace {

// Serves both trap and turret rows. The range is read only if the row type has that field, which
// is decided at compile time; without it the range stays empty and its text becomes "-". A null
// row gives four empty stats.
template <class Row>
TowerInfoPanel::TowerStats AttackStats(const Row* row) {
    if (!row) return {};
    TowerInfoPanel::TowerStats stats{.damage = row->damage_1};
    if (row->attackInterval_1 > 0) stats.fireRate = row->attackInterval_1;
    if constexpr (requires { row->attackRange_1; }) stats.range = row->attackRange_1;
    return stats;
}

template <class Row>
TowerInfoPanel::TowerStats HealthStats(const Row* row) {
    if (!row) return {};
    return {.health = row->health_1};
}

} // namespace

void TowerInfoPanel::Init(const TowerData* data) {
    if (!data) return Log::Warning("TowerInfoPanel.Init: towerData is null");
    towerData = data;
    const Sprite* picture = GameConfig::Sprites().GetTowerSpriteByEnum(static_cast<TowerName>(data->id));
    ShowItem(ToString(data->towerName), picture, data->quality);
    UpdateWeaponTypeDisplay(GameConfig::Sprites().towerTypeSprites, ToInt(data->towerType), data->quality);

    // Cannot throw here: CurrentStanding is empty only while towerData is null, and it was set
    // above.
    const Standing standing = CurrentStanding().value();
    ShowStanding(standing);
    RefreshAttributeTexts(standing);
}

std::string TowerInfoPanel::GetTowerTypeChinese(TowerType type) {
    // Indexed by the enum's number, so the order must follow TowerType. A value outside the enum
    // takes the ToString branch and never reaches the array.
    constexpr std::array kNames{"陷阱塔", "炮塔", "防御塔", "功能塔"};
    return IsDefined(type) ? kNames.at(ToInt(type)) : ToString(type);
}

// ---- Levels and the price

const TowerLevelData* TowerInfoPanel::GetTowerLevelData(int level) const {
    // Without rows the highest level would be 0, below the lower bound, and std::clamp requires
    // ordered bounds, hence the floor of 1. With a top level of 10, level 11 reads row 10 and
    // level 0 reads row 1.
    const int highest = std::max(GetMaxLevelValue(towerData->towerLevelDatas), 1);
    return RowOfLevel(towerData->towerLevelDatas, std::clamp(level, 1, highest));
}

const TowerLevelData* TowerInfoPanel::GetNextTowerLevelData(int level) const {
    return RowAfterLevel(towerData->towerLevelDatas, level);
}

std::optional<UpgradePopup::Standing> TowerInfoPanel::CurrentStanding() const {
    if (!towerData) return std::nullopt;
    const auto tower = static_cast<TowerName>(towerData->id);
    Standing standing{.level = PlayerData::towerLevels[tower],
                      .maxLevel = GetMaxLevelValue(towerData->towerLevelDatas),
                      .fragments = PlayerData::towerFragment[tower]};
    // At the top level nextLevel stays empty and both costs stay 0, which the base class relies on
    // when it writes the fragment text.
    if (IsMaxLevel(standing)) return standing;
    if (const TowerLevelData* next = GetNextTowerLevelData(standing.level)) standing.nextLevel = next->level;
    if (const TowerLevelData* price = GetTowerLevelData(SaturatingAdd(standing.level, 1))) {
        standing.fragmentsRequired = price->fragmentsRequired;
        standing.coinsRequired = price->coinsRequired;
    }
    return standing;
}

std::string TowerInfoPanel::GetNextLevelDisplay(const Standing& standing) const {
    // The step onto the top level already reads as the maximum: with maxLevel 10, level 8
    // announces "Lv.9" but level 9 announces "Lv.Max".
    const bool endsAtMax = standing.maxLevel <= 0 || !standing.nextLevel || standing.level >= standing.maxLevel - 1;
    return endsAtMax ? std::string(kMaxLevelText) : LevelText(*standing.nextLevel);
}

// Runs after the base class has taken the coins. The progress must change before the event and
// before Init, since Init reads level and fragments back from PlayerData to redraw the popup.
void TowerInfoPanel::CompleteUpgrade(int fragmentsSpent) {
    PlayerData::AddTaskProgress(TaskType::防御塔升级, 1);
    PlayerData::AddTowerProgress(static_cast<TowerName>(towerData->id), -fragmentsSpent, 1);
    AudioManager::Instance()->PlaySFX(AudioKey::武器升星音效);
    EventManager::TriggerEvent(GameEvents::OnTowerProgressChanged, this, EventArgs::Empty());
    Init(towerData);
}

// ---- Stats

const TrapTowerLevelData* TowerInfoPanel::GetTrapLevelData(const TowerData& data, int level) {
    // As in the three lookups below, a level without a row of its own gets the first row; an empty
    // table gives null, which becomes empty stats.
    return RowOfLevel(data.trapTowerLevelData, level);
}

const TurretTowerLevelData* TowerInfoPanel::GetTurretLevelData(const TowerData& data, int level) {
    return RowOfLevel(data.turretTowerLevelData, level);
}

const DefenseTowerLevelData* TowerInfoPanel::GetDefenseLevelData(const TowerData& data, int level) {
    return RowOfLevel(data.defenseTowerLevelData, level);
}

const UtilityTowerLevelData* TowerInfoPanel::GetUtilityLevelData(const TowerData& data, int level) {
    return RowOfLevel(data.utilityTowerLevelData, level);
}

TowerInfoPanel::TowerStats TowerInfoPanel::GetTowerStats(const TowerData& data, int level) {
    switch (data.towerType) {
    case TowerType::Trap: return AttackStats(GetTrapLevelData(data, level));
    case TowerType::Turret: return AttackStats(GetTurretLevelData(data, level));
    case TowerType::Defense: return HealthStats(GetDefenseLevelData(data, level));
    case TowerType::Utility: return HealthStats(GetUtilityLevelData(data, level));
    }
    return {};
}

bool TowerInfoPanel::HasAnyStat(const TowerStats& stats) {
    // Tests presence, not size: a damage of 0 still counts as a stat.
    return stats.damage || stats.fireRate || stats.range || stats.health;
}

// Empty if either level lacks the stat or the change is too small to show. Losses are kept: 10 to
// 12 gives 2, 12 to 10 gives -2.
TowerInfoPanel::Stat TowerInfoPanel::GetDiff(Stat current, Stat next) {
    if (!current || !next || IsNoGain(*next - *current)) return std::nullopt;
    return *next - *current;
}

void TowerInfoPanel::RefreshAttributeTexts(const Standing& standing) {
    // A locked tower, level 0, is shown with the numbers of level 1 and its gains towards level 2.
    // The cap is skipped when maxLevel is 0, as it would push the level back to 0.
    int level = std::max(standing.level, 1);
    if (standing.maxLevel > 0) level = std::min(level, standing.maxLevel);
    const TowerStats current = GetTowerStats(*towerData, level);
    const bool hasNext = level < standing.maxLevel && HasAnyStat(current);
    UpdateCurrentAttributeTexts(current);
    UpdateNextAttributeTexts(current, hasNext ? GetTowerStats(*towerData, level + 1) : TowerStats{});
}

void TowerInfoPanel::UpdateCurrentAttributeTexts(const TowerStats& current) {
    // The base class's SetText indexes the list without a bounds check, so a short list skips the
    // whole update.
    if (currentAttrTexts.size() < RowCount) return;
    SetText(Type, GetTowerTypeChinese(towerData->towerType));
    SetStatText(Damage, current.damage);
    SetStatText(FireRate, current.fireRate);
    SetStatText(Range, current.range);
    SetStatText(Health, current.health);
}

void TowerInfoPanel::UpdateNextAttributeTexts(const TowerStats& current, const TowerStats& next) {
    if (nextAttrTexts.size() < RowCount) return;
    // The type has no gain, so its box stays hidden; a row with an empty difference is hidden the
    // same way.
    SetGainText(Type, {});
    SetDiffText(Damage, GetDiff(current.damage, next.damage));
    SetDiffText(FireRate, GetDiff(current.fireRate, next.fireRate));
    SetDiffText(Range, GetDiff(current.range, next.range));
    SetDiffText(Health, GetDiff(current.health, next.health));
}

std::string TowerInfoPanel::FormatStat(Row row, float value) {
    // The inner braces take the precision from the second argument. A damage of 12.34 becomes
    // "12.3", a fire rate of 1.5 becomes "1.5/s" and a health of 250 stays "250".
    return fmt::format("{:.{}f}{}", value, row == Health ? 0 : 1, row == FireRate ? "/s" : "");
}

void TowerInfoPanel::SetStatText(Row row, Stat value) { SetText(row, value ? FormatStat(row, *value) : "-"); }

void TowerInfoPanel::SetDiffText(Row row, Stat difference) {
    if (!difference) return SetGainText(row, {});
    // A loss already carries its minus sign from the formatting, so only a positive difference
    // needs one added.
    SetGainText(row, (*difference > 0 ? "+" : "") + FormatStat(row, *difference));
}

} // namespace holdout

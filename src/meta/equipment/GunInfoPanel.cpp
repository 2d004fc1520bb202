/*
 * Fills the upgrade popup for one gun and carries out the upgrade. Init remembers the gun's row,
 * reads the player's standing from PlayerData and passes it to the shared popup code and to the
 * attribute rows. CompleteUpgrade writes the new progress, announces it and runs Init again, so
 * what is shown always comes from a fresh reading of the stored data.
 */
#include "meta/equipment/GunInfoPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "framework/EventManager.h"
#include "meta/equipment/GunPanel.h"
#include "services/AudioManager.h"

namespace holdout {

// gunData has to be set first: CurrentStanding gives nothing without it, and value() would then
// throw.
void GunInfoPanel::Init(const GunData& data) {
    gunData = &data;
    const std::vector<GunSprites>& pictures = GameConfig::Sprites().gunSprites;
    // Ids count from 1 and the list from 0, so id 1 takes entry 0. An id outside the list gets no
    // picture.
    const bool hasPicture = data.id >= 1 && data.id <= std::ssize(pictures);
    ShowItem(ToString(data.gunName), hasPicture ? pictures[data.id - 1].gunSprite : nullptr, data.quality);
    UpdateWeaponTypeDisplay(GameConfig::Sprites().gunTypeSprites, ToInt(data.gunType), data.quality);

    const Standing standing = CurrentStanding().value();
    ShowStanding(standing);
    RefreshAttributeTexts(standing);
}

std::string GunInfoPanel::GetGunTypeChinese(GunType type) { return GunPanel::GetGunTypeChinese(type); }

std::optional<UpgradePopup::Standing> GunInfoPanel::CurrentStanding() const {
    if (!gunData) return std::nullopt;
    const auto gun = static_cast<GunName>(gunData->id);
    const std::vector<GunLevelData>& rows = gunData->gunLevelDatas;
    Standing standing{.level = PlayerData::gunLevels[gun],
                      .maxLevel = GetMaxLevelValue(rows),
                      .fragments = PlayerData::gunFragment[gun]};
    if (const GunLevelData* next = GetNextGunLevelData(standing.level)) standing.nextLevel = next->level;
    // The row at index level holds the price of the step to level + 1: at level 3 it is rows[3],
    // the fourth row. At the top there is no such row, and the requirements keep their defaults.
    if (standing.level >= 0 && standing.level < std::ssize(rows)) {
        standing.fragmentsRequired = rows[standing.level].fragmentsRequired;
        standing.coinsRequired = rows[standing.level].coinsRequired;
    }
    return standing;
}

std::string GunInfoPanel::GetNextLevelDisplay(const Standing& standing) const {
    if (standing.maxLevel <= 0) return {};
    const int next = standing.nextLevel.value_or(standing.maxLevel);
    // The last step already reads as the maximum: with a maximum of 10, level 8 shows level 9 as
    // next, but level 9 shows the maximum text. A missing next level counts as the maximum too.
    return IsMaxLevel(standing) || next >= standing.maxLevel ? std::string(kMaxLevelText) : LevelText(next);
}

void GunInfoPanel::CompleteUpgrade(int fragmentsSpent) {
    // Written before the event is sent, so that a listener reading PlayerData finds the new level.
    // Only fragments are taken here, not coins.
    PlayerData::AddGunProgress(static_cast<GunName>(gunData->id), -fragmentsSpent, 1);
    AudioManager::Instance()->PlaySFX(AudioKey::武器升星音效);
    PlayerData::AddTaskProgress(TaskType::武器升级, 1);
    EventManager::TriggerEvent(GameEvents::OnGunUpgraded, this, EventArgs::Empty());
    Init(*gunData);
}

void GunInfoPanel::RefreshAttributeTexts(const Standing& standing) {
    // A locked gun, at level 0, is shown with the values of level 1 and the gains from there to
    // the next level.
    const int level = std::max(standing.level, 1);
    const GunLevelData* current = GetGunLevelData(level);
    UpdateCurrentAttributeTexts(current);
    UpdateNextAttributeTexts(current, level < standing.maxLevel ? GetNextGunLevelData(level) : nullptr);
}

void GunInfoPanel::UpdateCurrentAttributeTexts(const GunLevelData* current) {
    // The rows are used as indices, so a list that is too short is left alone altogether.
    if (currentAttrTexts.size() < RowCount) return;
    SetText(Type, GetGunTypeChinese(gunData->gunType));
    // The type comes from the gun itself and is shown even when the level has no row.
    if (!current) return;
    SetText(Damage, fmt::format("{:.1f}", current->damage));
    SetText(FireRate, fmt::format("{:.1f}/s", current->fireRate));
    SetText(Range, fmt::format("{:.1f}", current->range));
    SetText(Accuracy, fmt::format("{:.1f}", current->accuracy));
    SetText(Penetration, std::to_string(current->penetration));
    SetText(Magazine, std::to_string(current->ammoCapacity));
    SetText(Reload, fmt::format("{:.1f}s", current->reloadTime));
}

void GunInfoPanel::UpdateNextAttributeTexts(const GunLevelData* current, const GunLevelData* next) {
    if (nextAttrTexts.size() < RowCount) return;
    // Takes any numeric field of the level row, whole or fractional, and gives next minus current:
    // a magazine going from 30 to 35 gives 5. If either row is missing, as at the top level, the
    // gain is 0.
    const auto gain = [&](auto GunLevelData::*field) {
        return current && next ? static_cast<float>(next->*field - current->*field) : 0;
    };
    SetGainText(Type, {});
    SetDiffText(Damage, gain(&GunLevelData::damage), false);
    SetDiffText(FireRate, gain(&GunLevelData::fireRate), false, "/s");
    SetDiffText(Range, gain(&GunLevelData::range), false);
    SetDiffText(Accuracy, gain(&GunLevelData::accuracy), false);
    SetDiffText(Penetration, gain(&GunLevelData::penetration), true);
    SetDiffText(Magazine, gain(&GunLevelData::ammoCapacity), true);
    SetDiffText(Reload, gain(&GunLevelData::reloadTime), false, "s");
}

void GunInfoPanel::SetDiffText(Row row, float difference, bool isInteger, std::string_view suffix) {
    // No gain means an empty text. Otherwise damage going from 12.5 to 14 gives 1.5, and fire rate
    // going from 5 to 5.5 gives 0.5/s.
    if (IsNoGain(difference)) return SetGainText(row, {});
    SetGainText(row, isInteger ? fmt::format("{}{}", TruncateToInt(difference), suffix)
                               : fmt::format("{:.1f}{}", difference, suffix));
}

} // namespace holdout

/*
 * Declares the gun's version of the upgrade popup: it supplies the standing, the next level's text
 * and the upgrade itself through overrides, and adds a table of current values and gains.
 */
#pragma once

#include "data/UnitData.h"
#include "meta/equipment/UpgradePopup.h"

namespace holdout {

/// The popup that raises one gun's level.
class GunInfoPanel final : public UpgradePopup {
public:
    // Null until Init; the row helpers below read through it without a check.
    const GunData* gunData = nullptr;

    /// The row must outlive the popup.
    void Init(const GunData& data);

    static std::string GetGunTypeChinese(GunType type);

    static void RegisterTemplate();

private:
    // Indices into both text lists, so the order must match the order of the texts. RowCount has
    // to stay last, as the lists are checked against it.
    enum Row : std::size_t { Type, Damage, FireRate, Range, Accuracy, Penetration, Magazine, Reload, RowCount };

    std::optional<Standing> CurrentStanding() const override;
    std::string GetNextLevelDisplay(const Standing& standing) const override;
    void CompleteUpgrade(int fragmentsSpent) override;

    const GunLevelData* GetGunLevelData(int level) const { return RowOfLevel(gunData->gunLevelDatas, level); }
    const GunLevelData* GetNextGunLevelData(int level) const { return RowAfterLevel(gunData->gunLevelDatas, level); }
    void RefreshAttributeTexts(const Standing& standing);
    void UpdateCurrentAttributeTexts(const GunLevelData* current);
    void UpdateNextAttributeTexts(const GunLevelData* current, const GunLevelData* next);
    void SetDiffText(Row row, float difference, bool isInteger, std::string_view suffix = {});
};

} // namespace holdout

#pragma once

#include "data/UnitData.h"
#include "meta/equipment/UpgradePopup.h"

namespace holdout {

/// The popup that raises one tower's permanent level.
class TowerInfoPanel final : public UpgradePopup {
public:
    /// A tower's numbers as first built in a battle; none where its kind has no such number.
    struct TowerStats {
        std::optional<float> damage;
        std::optional<float> fireRate; ///< attacks per second
        std::optional<float> range;
        std::optional<float> health;
    };

    const TowerData* towerData = nullptr;

    /// The row must outlive the popup. Null is a warning and changes nothing.
    void Init(const TowerData* data);

    static TowerStats GetTowerStats(const TowerData& data, int level);
    static std::string GetTowerTypeChinese(TowerType type);

    static void RegisterTemplate();

private:
    enum Row : std::size_t { Type, Damage, FireRate, Range, Health, RowCount };
    using Stat = std::optional<float>;

    std::optional<Standing> CurrentStanding() const override;
    std::string GetNextLevelDisplay(const Standing& standing) const override;
    void CompleteUpgrade(int fragmentsSpent) override;

    const TowerLevelData* GetTowerLevelData(int level) const;
    const TowerLevelData* GetNextTowerLevelData(int level) const;
    static const TrapTowerLevelData* GetTrapLevelData(const TowerData& data, int level);
    static const TurretTowerLevelData* GetTurretLevelData(const TowerData& data, int level);
    static const DefenseTowerLevelData* GetDefenseLevelData(const TowerData& data, int level);
    static const UtilityTowerLevelData* GetUtilityLevelData(const TowerData& data, int level);
    static bool HasAnyStat(const TowerStats& stats);
    static Stat GetDiff(Stat current, Stat next);

    void RefreshAttributeTexts(const Standing& standing);
    void UpdateCurrentAttributeTexts(const TowerStats& current);
    void UpdateNextAttributeTexts(const TowerStats& current, const TowerStats& next);
    static std::string FormatStat(Row row, float value);
    void SetStatText(Row row, Stat value);
    void SetDiffText(Row row, Stat difference);
};

} // namespace holdout

#pragma once

#include "data/UnitData.h"
#include "engine/gui/Image.h"
#include "engine/gui/SkeletonGraphic.h"
#include "engine/gui/Text.h"
#include "ui/PanelBase.h"

#include <span>
#include <vector>

namespace holdout {

/// The character tab: level, experience and stats, and the button that spends experience on the next level.
class CharacterPanel final : public PanelBase {
public:
    /// The index of every list of stats.
    enum class CharacterStats { Health, CriticalChance, CriticalDamage, Luck, Damge, MoreCoin };
    using LevelTable = std::span<const PlayerLevelData>;

    std::vector<Ref<Text>> characterStatsValueTexts;
    /// The gains of the next level. Each shares a holder, its parent, with its arrow.
    std::vector<Ref<Text>> characterStatsUpgradeValues;
    std::vector<Ref<Image>> characterStatsUpgradeIcons;
    std::vector<Ref<Object>> statsObj;
    Ref<Text> characterCurrentLevelText, characterCurrentExpText;
    Ref<Image> characterCurrentExpFillImage;
    Ref<SkeletonGraphic> characterWeaponAnimation;
    Ref<Object> tipPanel;
    std::vector<Ref<Image>> animationButtons;

    // ---- The view and the upgrade (CharacterPanel.cpp)

    void OnClickUpgrade();
    void OnClickTips();
    void OnClickCloseTips();
    void UpdateView();
    void RefreshEquippedGunDisplay();

    static const PlayerLevelData* FindLevelData(LevelTable levels, int level);
    /// -1 when the level is not there.
    static int GetLevelIndex(LevelTable levels, int level);
    /// 0 without an entry.
    static int GetStatValueByIndex(const PlayerLevelData* entry, int index);
    static std::string FormatCurrentValue(CharacterStats stat, int value);
    static std::string FormatDeltaValue(CharacterStats stat, int value) { return FormatCurrentValue(stat, value); }

    void OnCreate() override;
    void OnPanelOpened() override;
    void OnPanelClosed() override;

    static void RegisterTemplate();

private:
    void ShowExperience();
    void ShowStat(std::size_t index, int value);
    std::vector<int> StatValues(const PlayerLevelData* entry) const;
    /// 0 when there is no next level to buy.
    static int ExpForNextLevel();
    static float ExpFraction();

    // ---- Animations (CharacterPanel.animation.cpp)

    void statsObjAnimation();
    static Tween PlaystatsObjAnimation(Object& row, float delay);
    void PlayUpgradeFlowAnimation(std::span<const int> curVals, std::span<const int> nxtVals, float riseDistance);
    void RaiseGain(Graphic* part, Vec2 rest, float riseDistance);
    void FinishUpgradeFlow();
    void StopAllStatsAnimations();
    void EnsureCacheOriginalPositions();
    void ResetUpgradeTransformsToOriginal();

    std::vector<Tween> animationTweens;
    bool isAnimating = false;
    std::vector<Vec2> upgradeValueOriginalPos, upgradeIconOriginalPos;
};

} // namespace holdout

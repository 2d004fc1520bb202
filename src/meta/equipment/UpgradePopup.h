#pragma once

#include "data/Catalogues.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "meta/equipment/Showroom.h"
#include "ui/PanelBase.h"

#include <optional>
#include <vector>

namespace holdout {

/// What the gun and tower upgrade popups share: the levels, the price, and the purchase with its row animation.
class UpgradePopup : public PanelBase {
public:
    /// Where the player stands with the item shown, and what its next level costs.
    struct Standing {
        int level = 0;                ///< 0 is locked
        int maxLevel = 0;             ///< 0 without level rows
        std::optional<int> nextLevel; ///< the lowest configured level above `level`
        int fragments = 0;
        int fragmentsRequired = 0, coinsRequired = 0;
    };

    std::vector<Ref<Image>> animationButtons;
    /// By row, the type first. Each text has a parent of its own, and a row's two parents are siblings.
    std::vector<Ref<Text>> currentAttrTexts, nextAttrTexts;
    Ref<Text> weaponRequiredFragmentText;
    Ref<Image> fillBg, fill;
    Ref<Image> weaponDisplay, weaponTypeIcon, weaponTypeBg;
    Ref<Text> weaponLevel, weaponNextLevel, weaponName;
    Ref<Text> costCoinText; ///< its parent is the price box

    /// Pays when the row animation ends; closing the popup before that cancels the purchase.
    void OnClickUpgrade();
    void OnClickClose();

    static bool IsMaxLevel(const Standing& standing) {
        return standing.maxLevel > 0 && standing.level >= standing.maxLevel;
    }

    void OnCreate() override;
    void OnPanelClosed() override;

protected:
    using Attribute = Showroom::Attribute;

    /// None before the popup is filled.
    virtual std::optional<Standing> CurrentStanding() const = 0;
    virtual std::string GetNextLevelDisplay(const Standing& standing) const = 0;
    /// All of an upgrade that follows the payment of its coins.
    virtual void CompleteUpgrade(int fragmentsSpent) = 0;

    template <class Row>
    static int GetMaxLevelValue(const std::vector<Row>& rows) {
        return rows.empty() ? 0 : rows.back().level;
    }
    /// The first row when there is none of that level; null when there are no rows.
    template <class Row>
    static const Row* RowOfLevel(const std::vector<Row>& rows, int level) {
        const auto row = std::ranges::find(rows, level, &Row::level);
        if (row != rows.end()) return &*row;
        return rows.empty() ? nullptr : &rows.front();
    }
    template <class Row>
    static const Row* RowAfterLevel(const std::vector<Row>& rows, int level) {
        const Row* next = nullptr;
        for (const Row& row : rows) {
            if (row.level > level && (!next || row.level < next->level)) next = &row;
        }
        return next;
    }

    static std::string LevelText(int level);
    static constexpr std::string_view kMaxLevelText = "Lv.Max";

    /// The template, with a row for each attribute. `pictureZoom` enlarges the picture.
    void BuildLayout(Object& root, std::string_view title, std::span<const Attribute> attributes, float pictureZoom);
    void ShowItem(std::string_view name, const Sprite* picture, Quality quality);
    void UpdateWeaponTypeDisplay(std::span<const Sprite* const> typeSprites, int type, Quality quality);
    void ShowStanding(const Standing& standing);
    void SetText(std::size_t row, std::string_view value);
    /// An empty gain hides its row.
    void SetGainText(std::size_t row, std::string_view gain);
    /// Also true of a gain so small that it would be written "0.0".
    static bool IsNoGain(float difference);

private:
    void AdjustWeaponDisplayLayout();
    void ApplyOutlineColorsByQuality(Quality quality);
    void UpdateLevelTexts(const Standing& standing);
    void UpdateFragmentProgress(int owned, int required, bool isMaxLevel);
    void UpdateCostCoinDisplay(bool isMaxLevel, int coinsRequired);

    void PlayUpgradeAnimation(Action onEnd);
    void ResetUpgradeAnimationState();
    void EnsureAttrParentRefs();
    void CaptureAttrParentOriginalPositions();

    std::vector<Tween> _upgradeTweens;
    std::vector<Ref<Object>> _nextAttrParentRts;
    std::vector<Vec2> _nextAttrParentOriginalPositions;
    std::vector<Ref<Object>> _currentAttrParentRts;
    std::vector<Ref<CanvasGroup>> _nextAttrParentCanvasGroups;
    bool _isUpgradeAnimating = false;
};

} // namespace holdout

#pragma once

#include "engine/gui/SkeletonGraphic.h"
#include "meta/equipment/GunItem.h"
#include "ui/PanelBase.h"

#include <map>
#include <vector>

namespace holdout {

/// The gun tab: the character with the equipped gun, its comparison with the selected one, and a ring of gun types
/// over the cards of one type.
class GunPanel final : public PanelBase {
public:
    static constexpr std::size_t kValueRows = 8; ///< the type and the seven numbers
    static constexpr std::size_t kDifferenceRows = kValueRows - 1;

    std::vector<Ref<Image>> animationButtons;
    GunType currentSelectGunType = GunType::Pistol;
    GunName currentSelectedGunName = GunName::格洛克19;
    Ref<Text> equipmentGunName, selectedGunName;
    std::vector<Ref<Text>> equipmentGunInfo, selectWeaponInfo, attrUpWeaponInfo;
    std::vector<Ref<Image>> attrUpWeaponBorder;
    Ref<Object> character; ///< where a card is dropped
    Ref<SkeletonGraphic> equippedGunAnimation;
    Ref<Object> gunItemRoot;
    const Template* gunItemPrefab = nullptr;

    // The ring. Lengths are canvas units and durations seconds; a fade of 0 or less lasts `rightClickDuration`.
    std::vector<Ref<Object>> gunTypeList; ///< the labels, by GunType
    Ref<Image> gunTypeIcon, downArrowIcon;
    float itemSpacing = 119;
    float rightClickDuration = 0.35f;
    float firstPunchX = 40, secondPunchX = 40;
    Ease rightClickEase = Ease::OutCubic;
    float arrowOffsetY = 20;
    float arrowIdleDuration = 0.8f;
    Ease arrowIdleEase = Ease::InOutSine;
    bool isAnimating = false; ///< the ring ignores input
    Color highlightColor = kWhite;
    float highlightFadeInDuration = 0.08f, highlightFadeOutDuration = 0.08f;
    Ease highlightEase = Ease::Linear;
    Color centerOutlineColor = Color::Hex(0x267d50), otherOutlineColor = kBlack;
    float outlineFadeInDuration = 0.08f, outlineFadeOutDuration = 0.08f;
    Ease outlineEase = Ease::Linear;

    // ---- Cards and notifications (GunPanel.cpp)

    void LoadGunItems();
    void InitGunItemsIfNeeded();
    void UpdateGunTypeDisplay();
    void RefreshGunItemsDisplay() { UpdateGunTypeDisplay(); }
    /// Also sounds each gun that has been unlocked since the last time.
    void UpdateAllGunItemStatus(bool force);
    /// Null before the first frame.
    GunItem* FindGunItem(GunName gun) const;
    void RefreshEquippedGunDisplay();
    void OnGunItemSelected(GunName gun);
    /// Of the equipped gun.
    void OnClickUpgradeGun();

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnPanelOpened() override;

    // ---- The comparison (GunPanel.details.cpp)

    void UpdateGunDetailPanel();
    void UpdateGunInfo(std::span<const Ref<Text>> texts, GunName gun, bool isEquipped);
    void UpdateAttrUpInfo(GunName equipped, GunName selected);
    static const GunData* GetGunConfigData(GunName gun);
    /// The gun's first row when it has none of that level; null when it has none at all.
    static const GunLevelData* GetGunLevelConfig(GunName gun, int level);
    static std::string GetGunTypeChinese(GunType type);

    // ---- The ring (GunPanel.ring.cpp)

    void OnClickLeft() { Step(-1); }
    void OnClickRight() { Step(1); }
    /// Nothing for a type three places away.
    void OnClickGunType(int gunTypeIndex);

    static void RegisterTemplate();

private:
    /// A label's text, and a colour of it as first seen.
    struct CachedLabel {
        Ref<Text> text;
        Color color;
    };
    struct Slot {
        Ref<Object> label;
        int index = 0; ///< in `currentUIOrder`
        float x = 0;
    };

    void SetListening(bool listening);
    void OnGunUpgradedHandler() { OnGunDataChangedHandler(); }
    void OnGunDataChangedHandler();
    void ShowDifference(std::size_t row, float difference);

    void SetUpRing();
    void InitializeUIOrder() { ReorderUIForTarget(currentSelectGunType); }
    void ReorderUIForTarget(GunType target);
    void ArrangeUIElements();
    Object* LabelOf(GunType type) const;
    void PrepareMove();
    void SettleRing();
    void Step(int places);
    void HandleDifferenceTwo(GunType target);
    void AnimateLeftShift() { AnimateShift(1); }
    void AnimateRightShift() { AnimateShift(-1); }
    void AnimateShift(float direction);
    void AnimateDifferenceTwoWithSteps(GunType target, int shiftSteps);
    Tween BeginMove();
    std::vector<Slot> CollectItemRects();
    void JoinDoublePunch(Tween move, Object& object, float from, float to, float direction, float leg, float lastLeg);
    void JoinIconDoublePunch(Tween move, float direction, float leg, float lastLeg);
    void JoinListDoublePunch(Tween move, float direction, float leg, float lastLeg);
    void JoinArrowReset();
    void StartArrowIdle();
    void StopArrowIdle() { downArrowTween.Kill(); }

    // ---- The ring's highlight (GunPanel.highlight.cpp)

    void BuildTextCache();
    void BuildOutlineCache();
    CachedLabel GetTextByGunType(GunType type);
    CachedLabel GetOutlineByGunType(GunType type);
    CachedLabel LookUpLabel(std::map<int, CachedLabel>& cache, GunType type, Color Text::*color, Color fallback);
    void ApplyInitialTextHighlight();
    void ShowHighlight(GunType type, bool isCenter);
    void FadeHighlight(GunType from, GunType to);
    void FadeTextToWhite(GunType type, float duration) { FadeText(type, highlightColor, duration); }
    void FadeTextToOriginal(GunType type, float duration) { FadeText(type, GetTextByGunType(type).color, duration); }
    void FadeOutlineToCenterColor(GunType type, float duration) { FadeOutline(type, centerOutlineColor, duration); }
    void FadeOutlineToOtherColor(GunType type, float duration) { FadeOutline(type, otherOutlineColor, duration); }
    void FadeText(GunType type, Color to, float duration);
    void FadeOutline(GunType type, Color to, float duration);

    std::map<GunType, std::vector<Ref<GunItem>>> gunTypeToItemLists;
    std::map<GunName, bool> _lastGunUnlockState;

    std::vector<GunType> currentUIOrder; ///< from left to right; empty until the ring is set up
    Ref<Object> gunTypeIconRect, downArrowRect;
    Tween _ringMove, downArrowTween;
    float arrowBaseY = 0;
    std::map<int, CachedLabel> indexToTextCache, indexToOutlineCache;
    std::map<GunType, Tween> textColorTweens, outlineColorTweens;
};

} // namespace holdout

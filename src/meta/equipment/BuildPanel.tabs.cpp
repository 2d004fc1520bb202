/*
 * Slides the selection slab between the tower type tabs and bobs the arrow attached to it. Tab
 * clicks and valid steps meet in MoveToType, which changes the type and refreshes the display
 * before the slab starts moving. PunchIcon sets isAnimating, which turns away further input until
 * the sequence completes, clears it and restarts the arrow. SetUpStrip has to run first, since it
 * fills the cached objects and tab positions the rest relies on.
 */
#include "meta/equipment/BuildPanel.h"

namespace holdout {
namespace {

/// Of `rightClickDuration`, for each of the icon's two overshoots.
constexpr float kPunchShare = 0.33f;
/// Of `arrowIdleDuration`.
constexpr float kArrowReturnShare = 0.3f;

} // namespace

void BuildPanel::SetUpStrip() {
    if (downArrow) {
        downArrowRect = downArrow->GetObject();
        // Must be read before StartArrowIdle, which moves the arrow to this height.
        arrowBaseY = downArrowRect->AnchoredPosition().y;
    }
    StartArrowIdle();
    if (towerTypeIcon) towerTypeIconRect = towerTypeIcon->GetObject();
    CacheTowerItemPositions();
    SnapIconToCurrentType();
}

void BuildPanel::Step(bool toRight) {
    ReturnArrow();
    if (isAnimating) return;
    const int target = ToInt(currentTowerType) + (toRight ? 1 : -1);
    // Stepping right from type 3 gives 4, which is no type, so the slab bounces in place and the
    // selection stays.
    if (!IsDefined(static_cast<TowerType>(target))) return AnimateIconBounce(toRight);
    MoveToType(target, toRight);
}

void BuildPanel::OnClickTowerType(int targetTowerTypeIndex) {
    if (isAnimating || targetTowerTypeIndex == ToInt(currentTowerType)) return;
    ReturnArrow();
    MoveToType(targetTowerTypeIndex, ToInt(currentTowerType) < targetTowerTypeIndex);
}

void BuildPanel::MoveToType(int index, bool toRight) {
    currentTowerType = static_cast<TowerType>(index);
    UpdateTowerTypeDisplay();
    AnimateIconToIndex(index, toRight);
}

// ---- The icon

void BuildPanel::CacheTowerItemPositions() {
    towerItemXs.clear();
    for (const Ref<Object>& tab : towerTypeList) towerItemXs.push_back(tab ? tab->AnchoredPosition().x : 0);
}

// Out-of-range indexes get the nearest end tab. The list must not be empty, or the upper bound
// would be -1; both callers check.
float BuildPanel::TabX(int index) const {
    return towerItemXs[std::clamp(index, 0, static_cast<int>(towerItemXs.size()) - 1)];
}

void BuildPanel::SnapIconToCurrentType() {
    if (!towerTypeIconRect || towerItemXs.empty()) return;
    towerTypeIconRect->SetAnchoredPosition({TabX(ToInt(currentTowerType)), towerTypeIconRect->AnchoredPosition().y});
}

void BuildPanel::AnimateIconToIndex(int index, bool toRight) {
    // With positive punch distances, a move to the right first stops short of the tab, then
    // overshoots it, then settles.
    if (towerTypeIconRect && !towerItemXs.empty()) PunchIcon(TabX(index), toRight ? -1 : 1);
}

void BuildPanel::AnimateIconBounce(bool toRight) {
    if (towerTypeIconRect) PunchIcon(towerTypeIconRect->AnchoredPosition().x, toRight ? 1 : -1);
}

void BuildPanel::PunchIcon(float restX, float firstDirection) {
    isAnimating = true;
    Object& icon = *towerTypeIconRect;
    // The last leg takes the remainder, so a duration of 1 splits into 0.33, 0.33 and 0.34.
    const float leg = kPunchShare * rightClickDuration;
    const auto settle = [this] {
        isAnimating = false;
        StartArrowIdle();
    };
    Tween::Sequence()
        .Append(Tween::AnchoredMoveX(icon, restX + firstDirection * firstPunchX, leg).With(Ease::OutCubic))
        .Append(Tween::AnchoredMoveX(icon, restX - firstDirection * secondPunchX, leg).With(Ease::OutCubic))
        .Append(Tween::AnchoredMoveX(icon, restX, rightClickDuration - 2 * leg).With(rightClickEase))
        .OnComplete({this, settle});
}

// ---- The arrow

void BuildPanel::StartArrowIdle() {
    if (!downArrowRect) return;
    StopArrowIdle();
    // A killed tween leaves the arrow in mid-swing, and the loop would otherwise swing from there.
    downArrowRect->SetAnchoredPosition({downArrowRect->AnchoredPosition().x, arrowBaseY});
    downArrowTween = Tween::AnchoredMoveY(*downArrowRect, arrowBaseY - arrowOffsetY, arrowIdleDuration)
                         .With(arrowIdleEase)
                         .Loop(Tween::kForever, Tween::Repeat::Yoyo);
}

void BuildPanel::StopArrowIdle() { std::exchange(downArrowTween, {}).Kill(); }

void BuildPanel::ReturnArrow() {
    StopArrowIdle();
    if (!downArrowRect) return;
    downArrowTween =
        Tween::AnchoredMoveY(*downArrowRect, arrowBaseY, kArrowReturnShare * arrowIdleDuration).With(Ease::OutCubic);
}

} // namespace holdout

/*
 * Turns the ring of gun types, which always rests with the selected type in the centre. A click
 * first changes `currentSelectGunType` and the cards, then starts a sequence that moves the
 * labels, while `currentUIOrder` still holds the old arrangement. `SettleRing` ends the move by
 * rebuilding the order and the positions from the selected type. `isAnimating` blocks clicks in
 * between, and the arrow bobs only while the ring rests.
 */
#include "meta/equipment/GunPanel.h"

namespace holdout {
namespace {

constexpr int kTypes = static_cast<int>(EnumValues<GunType>().size());
// The middle index of `currentUIOrder`: 3 for seven types, with three on either side.
constexpr int kCenter = kTypes / 2;
// Fractions of `rightClickDuration`.
constexpr float kPunchLeg = 0.33f, kJumpLeg = 0.5f;
constexpr float kJumpDelay = 0.04f; ///< seconds

// `kTypes` is added because the remainder of a negative number is negative in C++: one place left
// of type 0 is (0 - 1 + 7) % 7 = 6.
GunType Shifted(GunType type, int places) { return static_cast<GunType>((ToInt(type) + places + kTypes) % kTypes); }

/// The shorter way round, negative to the left.
int PlacesBetween(GunType from, GunType to) { return ToInt(Shifted(to, kCenter - ToInt(from))) - kCenter; }

} // namespace

// Once: on the first frame, or earlier when the ring is turned in the frame that opens the screen.
void GunPanel::SetUpRing() {
    // A filled order marks the ring as set up.
    if (!currentUIOrder.empty()) return;
    if (gunTypeIcon) gunTypeIconRect = gunTypeIcon->GetObject();
    if (downArrowIcon) downArrowRect = downArrowIcon->GetObject();
    // Must be read before the idle movement starts, or a height in mid-bob would become the base.
    if (downArrowRect) arrowBaseY = downArrowRect->AnchoredPosition().y;
    InitializeUIOrder();
    ArrangeUIElements();
    // The caches take the labels' colours as they are now, so they come before the highlight that
    // changes them.
    BuildTextCache();
    BuildOutlineCache();
    ApplyInitialTextHighlight();
    StartArrowIdle();
}

void GunPanel::ReorderUIForTarget(GunType target) {
    currentUIOrder.clear();
    // For target 0 the order is 4, 5, 6, 0, 1, 2, 3.
    for (int i = 0; i < kTypes; ++i) currentUIOrder.push_back(Shifted(target, i - kCenter));
}

Object* GunPanel::LabelOf(GunType type) const {
    return ToInt(type) >= 0 && ToInt(type) < std::ssize(gunTypeList) ? gunTypeList[ToInt(type)].Get() : nullptr;
}

std::vector<GunPanel::Slot> GunPanel::CollectItemRects() {
    std::vector<Slot> slots;
    for (int i = 0; i < std::ssize(currentUIOrder); ++i) {
        Object* label = LabelOf(currentUIOrder[i]);
        if (!label) continue;
        // Besides collecting, this puts the siblings in order from left to right. A missing label
        // is skipped, but the others keep their index and so their place.
        label->SetSiblingIndex(i);
        slots.push_back({label, i, label->AnchoredPosition().x});
    }
    return slots;
}

void GunPanel::ArrangeUIElements() {
    for (const Slot& slot : CollectItemRects()) {
        slot.label->SetAnchoredPosition({itemSpacing * static_cast<float>(slot.index - kCenter), 0});
    }
}

void GunPanel::OnClickGunType(int gunTypeIndex) {
    const auto target = static_cast<GunType>(gunTypeIndex);
    if (isAnimating || !IsDefined(target)) return;
    // The selected type itself gives 0 and is ignored as well.
    const int places = PlacesBetween(currentSelectGunType, target);
    if (std::abs(places) == 1) Step(places);
    if (std::abs(places) == 2) HandleDifferenceTwo(target);
}

void GunPanel::Step(int places) {
    if (isAnimating) return;
    // Comes before the change of type, because settling an interrupted move lays the ring out for
    // the type selected by that move.
    PrepareMove();
    const GunType old = std::exchange(currentSelectGunType, Shifted(currentSelectGunType, places));
    FadeHighlight(old, currentSelectGunType);
    UpdateGunTypeDisplay();
    // Going to a type on the left brings its label into the centre, so the labels travel to the
    // right.
    places < 0 ? AnimateLeftShift() : AnimateRightShift();
}

void GunPanel::HandleDifferenceTwo(GunType target) {
    PrepareMove();
    const GunType old = std::exchange(currentSelectGunType, target);
    UpdateGunTypeDisplay();
    AnimateDifferenceTwoWithSteps(target, PlacesBetween(old, target));
}

// The tutorial clears `isAnimating` early, so the last move may still be running.
void GunPanel::PrepareMove() {
    SetUpRing();
    if (!_ringMove) return;
    _ringMove.Kill();
    SettleRing();
    // A killed jump may not have swapped its highlight yet, so the colours are set afresh from the
    // selected type.
    ApplyInitialTextHighlight();
}

Tween GunPanel::BeginMove() {
    isAnimating = true;
    JoinArrowReset();
    return _ringMove = Tween::Sequence().OnComplete({this, &GunPanel::SettleRing});
}

void GunPanel::SettleRing() {
    ReorderUIForTarget(currentSelectGunType);
    ArrangeUIElements();
    isAnimating = false;
    StartArrowIdle();
}

// `direction` is the way that the labels go: 1 to the right, -1 to the left.
void GunPanel::AnimateShift(float direction) {
    if (gunTypeList.empty()) return;
    const Tween move = BeginMove();
    // With 0.35 seconds the legs last 0.1155, 0.1155 and 0.119; the last one takes up the
    // remainder.
    const float leg = kPunchLeg * rightClickDuration, lastLeg = rightClickDuration - 2 * leg;
    JoinListDoublePunch(move, direction, leg, lastLeg);
    JoinIconDoublePunch(move, direction, leg, lastLeg);
}

void GunPanel::AnimateDifferenceTwoWithSteps(GunType target, int shiftSteps) {
    if (gunTypeList.empty()) return;
    // `currentSelectGunType` is already the target here, but the order is not yet rebuilt, so its
    // centre is still the old type.
    const auto swapHighlight = [this, old = currentUIOrder[kCenter], target] {
        ShowHighlight(old, false);
        ShowHighlight(target, true);
    };
    const Tween move = BeginMove().Delay(kJumpDelay).Call({this, swapHighlight});
    const float direction = shiftSteps > 0 ? -1 : 1, leg = kJumpLeg * rightClickDuration;
    const int wrapping = shiftSteps > 0 ? 0 : kTypes - 1;
    for (Slot& slot : CollectItemRects()) {
        float to = slot.x + 2 * direction * itemSpacing;
        // Two places to the right, the label at index 0 is needed at 238, inside the window. It is
        // put from -357 to 357, both out of sight, and slides in one place, while the others move
        // by -238.
        if (slot.index == wrapping) {
            slot.label->SetAnchoredPosition({-kCenter * direction * itemSpacing, 0});
            to = -(kCenter - 1) * direction * itemSpacing;
        }
        move.Insert(0, Tween::AnchoredMoveX(*slot.label, to, leg).With(Ease::OutCubic));
    }
    // The icon makes three legs of 0.175 seconds and outlasts the labels, which need only one.
    JoinIconDoublePunch(move, direction, leg, leg);
}

// Past `from` in the direction, back past `to`, and to rest there.
void GunPanel::JoinDoublePunch(Tween move, Object& object, float from, float to, float direction, float leg,
                               float lastLeg) {
    // A label going from 0 to 119 passes 159, returns to 79 and rests at 119, as its caller gives
    // the goal for both ends. The icon goes from 0 to 40, to -40 and back to 0.
    move.Insert(0, Tween::AnchoredMoveX(object, from + direction * firstPunchX, leg).With(Ease::OutCubic))
        .Insert(leg, Tween::AnchoredMoveX(object, to - direction * secondPunchX, leg).With(Ease::OutCubic))
        .Insert(2 * leg, Tween::AnchoredMoveX(object, to, lastLeg).With(rightClickEase));
}

void GunPanel::JoinListDoublePunch(Tween move, float direction, float leg, float lastLeg) {
    for (const Slot& slot : CollectItemRects()) {
        const float to = slot.x + direction * itemSpacing;
        JoinDoublePunch(move, *slot.label, to, to, direction, leg, lastLeg);
    }
}

void GunPanel::JoinIconDoublePunch(Tween move, float direction, float leg, float lastLeg) {
    if (!gunTypeIconRect) return;
    JoinDoublePunch(move, *gunTypeIconRect, gunTypeIconRect->AnchoredPosition().x, 0, direction, leg, lastLeg);
}

void GunPanel::JoinArrowReset() {
    StopArrowIdle();
    if (downArrowRect) downArrowRect->SetAnchoredPosition({downArrowRect->AnchoredPosition().x, arrowBaseY});
}

void GunPanel::StartArrowIdle() {
    if (!downArrowRect) return;
    // Starts the swing from the base height, whatever point the last one was stopped at.
    JoinArrowReset();
    downArrowTween = Tween::AnchoredMoveY(*downArrowRect, arrowBaseY - arrowOffsetY, arrowIdleDuration)
                         .With(arrowIdleEase)
                         .Loop(Tween::kForever, Tween::Repeat::Yoyo);
}

} // namespace holdout

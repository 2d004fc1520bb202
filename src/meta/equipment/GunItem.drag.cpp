/*
 * Carries a gun card from its list to the character and back. Beginning a drag remembers the
 * card's place, moves the card under the root canvas and opens the mask with its glow; each move
 * then places the card and glow together. Ending it equips the gun if it was dropped on the
 * character, and in every case returns the card to its list and closes the mask. The isDragging
 * flag ties this together: the glow follows the card only while it is set.
 */
#include "meta/equipment/GunItem.h"

#include "data/PlayerData.h"
#include "engine/gui/Canvas.h"
#include "meta/equipment/GunPanel.h"
#include "services/AudioManager.h"
#include "ui/MaskPanel.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

// A tweened scale need not land exactly on its target, so close is enough.
constexpr float kScaleTolerance = 0.01f;

} // namespace

void GunItem::ListenForDrags(EventTrigger& trigger) {
    // This callback is given no owner, unlike the listeners below, so it holds a Ref and tests it
    // before use.
    trigger.acceptsDrag = [card = Ref<GunItem>(this)](const PointerEvent&) { return card && card->CanBeginDrag(); };
    trigger.onBeginDrag.Add({this, &GunItem::OnBeginDrag});
    trigger.onDrag.Add({this, &GunItem::OnDrag});
    trigger.onEndDrag.Add({this, &GunItem::OnEndDrag});
}

// One card at a time: two would share the mask, and each would remember a place that the other has changed.
bool GunItem::CanBeginDrag() const { return !isLock && !IsMaskShown(); }

void GunItem::OnBeginDrag(const PointerEvent& event) {
    // Set before the scaling starts, since the glow is not updated without it.
    isDragging = true;
    scaleTween.Kill();
    if (!IsAtPressedScale()) ScaleWithMask(PressedScale());
    LiftOutOfList();
    // Keeps the spot where the card was grabbed under the pointer, so the card does not jump to
    // centre on it.
    dragWorldOffset = GetObject().Position() - event.point;
    ShowMask();
}

void GunItem::LiftOutOfList() {
    // A return still pending from the last drag would pull the card back into the list in the
    // middle of this one.
    restoreHierarchyCoroutine.Stop();
    Object& card = GetObject();
    originalParent = card.Parent();
    originalSiblingIndex = card.SiblingIndex();
    originalAnchoredPosition = card.AnchoredPosition();
    // Comes after the place is saved, because parent, index and anchored position all change
    // meaning here.
    card.SetParent(rootCanvas, Object::Keep::World);
}

void GunItem::ShowMask() {
    maskPanel = UIManager::Instance()->GetPanel<MaskPanel>();
    if (!maskPanel) maskPanel = UIManager::Instance()->OpenPanel<MaskPanel>(false);
    if (maskPanel && gunPanel) maskPanel->Highlight(gunPanel->character);
    if (maskPanel && !IsMaskShown()) {
        maskPanel->Open();
        // The two routines repeat on the next frame what the lines below do at once: raise the
        // card and place the glow.
        Start(SetGunItemToTopAfterDelay());
        Start(UpdateMaskAfterDelay());
    }
    GetObject().SetAsLastSibling();
    UpdateWeaponMaskPosition();
}

void GunItem::OnDrag(const PointerEvent& event) {
    if (!isDragging) return;
    Object& card = GetObject();
    card.SetPosition(event.point + dragWorldOffset);
    card.SetAsLastSibling();
    if (!IsAtPressedScale()) card.SetLocalScale(PressedScale());
    UpdateWeaponMaskPosition();
}

void GunItem::OnEndDrag(const PointerEvent& event) {
    if (!isDragging) return;
    // A cancelled drag never equips. The guard covers the equipping alone; the steps after it must
    // still run, or the card would stay under the root canvas with the mask open.
    if (!event.cancelled && IsOverCharacter(event.point)) Log::Guard([this] { Equip(); });
    RestoreHierarchyAfterDrag();
    if (maskPanel && IsMaskShown()) maskPanel->Close();
    isDragging = isPressed = false;
    const auto restMask = [this] {
        if (maskPanel && maskPanel->weaponMask) maskPanel->weaponMask->GetObject().SetLocalScale(originalScale);
    };
    // With isDragging cleared the glow no longer follows the card, so its scale is reset once,
    // when the card has shrunk back.
    ScaleTo(originalScale).OnComplete({this, restMask});
}

bool GunItem::IsOverCharacter(Vec2 point) const {
    if (!gunPanel || !gunPanel->character) return false;
    const Object& figure = *gunPanel->character;
    if (figure.ContainsWorldPoint(point)) return true;
    // Parts of the figure may reach outside its own rectangle, so whatever lies under the point is
    // also checked for belonging to it.
    std::vector<Object*> hits;
    Canvas::Raycast(point, hits);
    return std::ranges::any_of(hits, [&](const Object* hit) { return hit->IsUnder(figure); });
}

// Relies on IsOverCharacter having found gunPanel set.
void GunItem::Equip() {
    PlayerData::SetEqualmentWeapon(Gun());
    gunPanel->RefreshEquippedGunDisplay();
    AudioManager::Instance()->PlaySFX(AudioKey::武器装备音效, 1);
}

bool GunItem::IsMaskShown() {
    const MaskPanel* mask = UIManager::Instance()->GetPanel<MaskPanel>();
    return mask && mask->GetObject().ActiveSelf();
}

bool GunItem::IsAtPressedScale() const {
    const Vec2 off = GetObject().LocalScale() - PressedScale();
    return std::hypot(off.x, off.y, off.x) <= kScaleTolerance;
}

void GunItem::UpdateWeaponMaskPosition() {
    if (!isDragging || !maskPanel || !maskPanel->weaponMask || !IsMaskShown()) return;
    Object& glow = maskPanel->weaponMask->GetObject();
    glow.SetPosition(GetObject().Position());
    glow.SetLocalScale(GetObject().LocalScale());
}

// Puts the card back at once and again on the next frame. The handle is kept so that a new drag
// can stop the second return.
void GunItem::RestoreHierarchyAfterDrag() {
    if (!originalParent) return;
    RestoreHierarchyImmediate();
    restoreHierarchyCoroutine.Stop();
    restoreHierarchyCoroutine = Start(RestoreHierarchyDeferred());
}

void GunItem::RestoreHierarchyImmediate() {
    if (!originalParent) return;
    Object& card = GetObject();
    // The parent goes first, as the index and anchored position are relative to it.
    card.SetParent(originalParent);
    card.SetSiblingIndex(originalSiblingIndex);
    card.SetAnchoredPosition(originalAnchoredPosition);
}

Routine GunItem::RestoreHierarchyDeferred() {
    co_await NextFrame{};
    RestoreHierarchyImmediate();
}

Routine GunItem::SetGunItemToTopAfterDelay() {
    co_await NextFrame{};
    // The drag may have ended during the wait, and the card must not then move to the end of its
    // list.
    if (isDragging) GetObject().SetAsLastSibling();
}

Routine GunItem::UpdateMaskAfterDelay() {
    co_await NextFrame{};
    UpdateWeaponMaskPosition();
}

} // namespace holdout

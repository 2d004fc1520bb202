/*
 * Turns pointer events on a gun card into a press effect, an unlock or a selection. Init binds the
 * card to its data row and draws it; from then on each click reads the player's progress afresh to
 * decide between unlocking and selecting. The isDragging flag, set by the dragging code, holds
 * back clicks and presses while the card is being moved.
 */
#include "meta/equipment/GunItem.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "framework/EventManager.h"
#include "meta/equipment/GunPanel.h"
#include "services/AudioManager.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

// Applied to icons at their native size, on top of the scale of the icon's parent.
constexpr float kPistolScale = 0.7f, kLongGunScale = 0.4f;

} // namespace

void GunItem::OnCreate() {
    // Records the resting scale that the press effect and GetWeaponScale depend on.
    CollectionCard::OnCreate();
    gunPanel = UIManager::Instance()->GetPanel<GunPanel>();
    rootCanvas = UIManager::Instance()->GetObject();

    EventTrigger& trigger = GetObject().GetOrAdd<EventTrigger>();
    trigger.onClick.Add({this, [this](const PointerEvent&) { OnPointerClick(); }});
    trigger.onDown.Add({this, [this](const PointerEvent&) { OnPointerDown(); }});
    trigger.onUp.Add({this, [this](const PointerEvent&) { ScaleToOriginal(); }});
    trigger.onExit.Add({this, [this](const PointerEvent&) {
                            // A dragged card keeps its pressed size when the pointer leaves it;
                            // the end of the drag brings it back.
                            if (!isDragging) ScaleToOriginal();
                        }});
    ListenForDrags(trigger);
}

void GunItem::Init(const GunData& data) {
    gunData = &data;
    ShowItem(ToString(data.gunName), GameConfig::Sprites().GetGunSpriteByEnum(Gun()),
             GameConfig::Sprites().gunTypeSprites, ToInt(data.gunType));
    gunIcon->GetObject().SetLocalScale(GetWeaponScale(data.gunType));
    // Comes after ShowItem, whose picture it greys or colours, and is forced because nothing has
    // been drawn yet.
    UpdateStatus(true);
}

Vec2 GunItem::GetWeaponScale(GunType type) const {
    if (!IsDefined(type)) return originalScale;
    return Vec2(type == GunType::Pistol ? kPistolScale : kLongGunScale);
}

std::optional<CollectionCard::Progress> GunItem::CurrentProgress() const {
    if (!gunData) return std::nullopt;
    return Progress::Of(gunData->quality, PlayerData::gunLevels[Gun()], PlayerData::gunFragment[Gun()],
                        gunData->gunLevelDatas);
}

void GunItem::OnPointerClick() {
    const std::optional<Progress> progress = CurrentProgress();
    if (isDragging || !progress) return;
    // With 12 fragments and a price of 10, a locked gun is unlocked for 10. With 9 it is selected,
    // like one already unlocked.
    progress->AffordsUnlock() ? Unlock(progress->required) : OnGunSelected(Gun());
}

void GunItem::Unlock(int price) {
    PlayerData::AddGunProgress(Gun(), -price, 1);
    AudioManager::Instance()->PlaySFX(AudioKey::武器解锁音效, 1);
    EventManager::TriggerEvent(GameEvents::OnGunUnlocked);
    UpdateStatus(true);
    if (gunPanel) gunPanel->RefreshEquippedGunDisplay();
    Log::Info("成功解锁武器 {0} 并升级到1级，消耗碎片 {1}", Gun(), price);
}

void GunItem::OnPointerDown() {
    if (isDragging) return;
    isPressed = true;
    ScaleWithMask(PressedScale());
}

void GunItem::ScaleToOriginal() {
    // Release and exit may both follow one press; clearing the flag lets only the first start the
    // tween.
    if (std::exchange(isPressed, false)) ScaleWithMask(originalScale);
}

Tween GunItem::ScaleWithMask(Vec2 scale) { return ScaleTo(scale).OnUpdate({this, &GunItem::UpdateWeaponMaskPosition}); }

} // namespace holdout

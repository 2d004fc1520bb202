/*
 * Declares the gun card, which adds clicking and dragging to the shared card look. Its state falls
 * into three parts: the data row, the press and drag flags, and the remembered place in the list,
 * which is valid from the start of a drag.
 */
#pragma once

#include "data/UnitData.h"
#include "meta/equipment/CollectionCard.h"

namespace holdout {

class GunPanel;
class MaskPanel;

/// A gun's card: a click unlocks the gun or else selects it, and a drag onto the character equips it.
class GunItem final : public CollectionCard {
public:
    const GunData* gunData = nullptr;
    // Other names for the base class's fields, not further images. Being references, they also
    // rule out assigning one card to another.
    Ref<Image>&gunIcon = icon, &gunTypeIcon = typeIcon;
    Ref<Text>&gunNameText = nameText, &gunLevelText = levelText;
    // Called with the gun on a click that does not unlock it.
    Callback<GunName> OnGunSelected;

    /// The row must outlive the card.
    void Init(const GunData& data);
    Vec2 GetWeaponScale(GunType type) const;
    /// Only after `Init`.
    GunName Gun() const { return static_cast<GunName>(gunData->id); }
    bool IsDragging() const { return isDragging; }
    // Does nothing unless a press is in effect, so it may be called more than once.
    void ScaleToOriginal();
    void OnPointerClick();

    void OnCreate() override;

    static const Template& RegisterTemplate();

private:
    std::optional<Progress> CurrentProgress() const override;
    SpriteCache& GraySpriteCache() const override { return s_graySpriteCache; }
    void Unlock(int price);
    void OnPointerDown();
    Tween ScaleWithMask(Vec2 scale);

    // ---- Dragging (GunItem.drag.cpp)

    void ListenForDrags(EventTrigger& trigger);
    // Refuses locked guns, and any card while the mask is up.
    bool CanBeginDrag() const;
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    void LiftOutOfList();
    void ShowMask();
    static bool IsMaskShown();
    bool IsAtPressedScale() const;
    bool IsOverCharacter(Vec2 point) const;
    void Equip();
    void UpdateWeaponMaskPosition();
    void RestoreHierarchyAfterDrag();
    void RestoreHierarchyImmediate();
    Routine RestoreHierarchyDeferred();
    Routine SetGunItemToTopAfterDelay();
    Routine UpdateMaskAfterDelay();

    // Shared by all gun cards, with the coloured picture as key, so cards rebuilt later reuse the
    // grey copies.
    static inline SpriteCache s_graySpriteCache;

    Ref<Object> originalParent;
    int originalSiblingIndex = 0;
    Vec2 originalAnchoredPosition{0};
    RoutineHandle restoreHierarchyCoroutine;
    // The card's parent during a drag, which takes it out of its list.
    Ref<Object> rootCanvas;
    bool isDragging = false;
    Ref<GunPanel> gunPanel;
    Vec2 dragWorldOffset{0}; ///< from the pointer to the card
    Ref<MaskPanel> maskPanel;
    // Set on press and cleared by the first release or exit, or by the end of a drag.
    bool isPressed = false;
};

} // namespace holdout

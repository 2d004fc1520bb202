#pragma once

#include "engine/gui/Image.h"
#include "ui/PanelBase.h"

namespace holdout {

/// Dims the screen while a gun card is dragged, but for the character on whom it is to be dropped.
class MaskPanel final : public PanelBase {
public:
    Ref<Image> characterMask; ///< The frame of the lit window.
    Ref<Image> weaponMask;    ///< The glow behind the card, anchored at the centre.
    Ref<Graphic> maskBG;

    /// The dragged card moves `weaponMask` itself.
    void SetWeaponMaskPosition() {}

    /// Puts the lit window round the figure, wherever that is now. Nothing for a null one.
    void Highlight(const Object* figure);

    static void RegisterTemplate();
};

} // namespace holdout

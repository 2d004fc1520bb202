#pragma once

#include "engine/gui/Image.h"
#include "engine/gui/SkeletonGraphic.h"
#include "ui/PanelBase.h"

#include <vector>

namespace holdout {

/// The tabs from left to right. It indexes every list of `NavigationPanel`.
enum class IconIndex { Character, Tower, Home, Gun, Shop };

/// The bottom bar: it switches between the five tab screens, and dots those that have something to do.
class NavigationPanel final : public PanelBase {
public:
    std::vector<Ref<Image>> icon;
    std::vector<Ref<Image>> iconBG; ///< The highlight behind the selected icon.
    std::vector<Ref<SkeletonGraphic>> exclamationMarkIcon;
    IconIndex index = IconIndex::Home;

    void OnClickCharacter();
    void OnClickBuild();
    void OnClickHome();
    void OnClickGun();
    void OnClickShop();

    // The icons themselves; null when the template has none.
    Object* GetShopIconPosition() const { return IconObject(IconIndex::Shop); }
    Object* GetGunIconPosition() const { return IconObject(IconIndex::Gun); }

    /// Moves the highlight and clears that tab's dot, but opens nothing.
    void HandleSelection(IconIndex selected);
    /// Shows or hides a tab's dot.
    void SetIconActive(IconIndex tab, bool on);
    static int IndexOf(IconIndex tab) { return static_cast<int>(tab); }

    void OnCreate() override { EnsureInitDefaults(); }
    void OnPanelOpened() override;
    void OnPanelClosed() override;

    static void RegisterTemplate();

private:
    template <class Screen>
    void SwitchTo(IconIndex tab);
    Object* IconObject(IconIndex tab) const;

    void EnsureInitDefaults();
    /// Kills the tab's tweens. False when it lacks its icon or its highlight.
    bool StopAnim(IconIndex tab);
    void PlayOpenAnim(IconIndex tab);
    void PlayCloseAnim(IconIndex tab);

    void SubscribeTipEvents();
    void UnsubscribeTipEvents();
    void OnTipCharacter();
    void OnTipTower();
    void OnTipHome();
    void OnTipGun();
    void OnTipShop();

    struct TipEvent {
        std::string_view name;
        void (NavigationPanel::*handler)();
    };
    static const TipEvent kTipEvents[5];

    // At rest.
    std::vector<Vec2> iconDefaultAnchoredPos, iconDefaultScale, iconBGDefaultScale;
};

} // namespace holdout

/*
 * Runs the tab bar: it switches screens, animates the selected icon and shows the exclamation
 * marks. A click goes through SwitchTo, where HandleSelection moves the highlight and clears the
 * tab's mark before the screens change. The animations work from the rest positions and scales
 * recorded the first time one is needed. Marks come back through the events in kTipEvents, whose
 * handlers read PlayerData while the panel is open.
 */
#include "meta/home/NavigationPanel.h"

#include "data/PlayerData.h"
#include "framework/EventManager.h"
#include "meta/equipment/BuildPanel.h"
#include "meta/equipment/CharacterPanel.h"
#include "meta/equipment/GunPanel.h"
#include "meta/home/HomePanel.h"
#include "meta/home/TemplateParts.h"
#include "meta/shop/ShopPanel.h"
#include "services/AudioManager.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

// The selected icon jumps to a peak and settles. Heights are canvas units above its rest.
constexpr float kPeakHeight = 33, kSelectedHeight = 25;
// Applied as absolute scales, not as multiples of the icon's recorded one.
constexpr float kPeakScale = 1.33f, kSelectedScale = 1.2f;
constexpr float kJumpSeconds = 0.08f, kSettleSeconds = 0.12f;
constexpr float kHighlightPeakScale = 1.1f, kHighlightSwellSeconds = 0.18f, kHighlightSettleSeconds = 0.15f;

} // namespace

// Shared by subscribing and unsubscribing, so both handle the same pairs.
const NavigationPanel::TipEvent NavigationPanel::kTipEvents[] = {
    {GameEvents::OnNavTipCharacter, &NavigationPanel::OnTipCharacter},
    {GameEvents::OnNavTipTower, &NavigationPanel::OnTipTower},
    {GameEvents::OnNavTipHome, &NavigationPanel::OnTipHome},
    {GameEvents::OnNavTipGun, &NavigationPanel::OnTipGun},
    {GameEvents::OnNavTipShop, &NavigationPanel::OnTipShop},
};

// Tapping the current tab is not filtered out: its opening animation plays again and its screen is
// opened anew.
template <class Screen>
void NavigationPanel::SwitchTo(IconIndex tab) {
    HandleSelection(tab);
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    UIManager::Instance()->ClosePanel();
    UIManager::Instance()->OpenPanel<Screen>(true);
}

void NavigationPanel::OnClickCharacter() { SwitchTo<CharacterPanel>(IconIndex::Character); }
void NavigationPanel::OnClickBuild() { SwitchTo<BuildPanel>(IconIndex::Tower); }
void NavigationPanel::OnClickHome() { SwitchTo<HomePanel>(IconIndex::Home); }
void NavigationPanel::OnClickGun() { SwitchTo<GunPanel>(IconIndex::Gun); }
void NavigationPanel::OnClickShop() { SwitchTo<ShopPanel>(IconIndex::Shop); }

Object* NavigationPanel::IconObject(IconIndex tab) const { return ObjectOf(PartAt(icon, IndexOf(tab))); }

void NavigationPanel::HandleSelection(IconIndex selected) {
    // The exchange stores the new tab and hands the old one to PlayCloseAnim. Going from Home to
    // Gun sets index to Gun and closes Home.
    if (selected != index) PlayCloseAnim(std::exchange(index, selected));
    PlayOpenAnim(selected);

    // Lowering the flag as well as the mark keeps the next tip event from lighting it again for
    // the same upgrade. The shop has no such flag; OnTipShop works its mark out afresh.
    if (selected == IconIndex::Character) PlayerData::playerCanUpgrade = false;
    if (selected == IconIndex::Tower) PlayerData::towerCanUpgrade = false;
    if (selected == IconIndex::Gun) PlayerData::gunCanUpgrade = false;
    if (selected != IconIndex::Home) SetIconActive(selected, false);
}

// Must run before the first tween touches an icon, or a raised position would be recorded as the
// rest. Missing images get placeholder values, which keeps the indices in step with the tabs.
void NavigationPanel::EnsureInitDefaults() {
    if (!iconDefaultAnchoredPos.empty()) return;
    for (const Image* image : icon) {
        iconDefaultAnchoredPos.push_back(image ? image->GetObject().AnchoredPosition() : Vec2(0));
        iconDefaultScale.push_back(image ? image->GetObject().LocalScale() : Vec2(1));
    }
    for (const Image* image : iconBG) iconBGDefaultScale.push_back(image ? image->GetObject().LocalScale() : Vec2(1));
}

// Stops both tweens and resets the highlight's scale, but leaves the icon where it is, so a
// closing icon moves on from there. A true result means both images exist, which is why the
// callers index icon and iconBG without checking.
bool NavigationPanel::StopAnim(IconIndex tab) {
    EnsureInitDefaults();
    const Object* picture = IconObject(tab);
    Object* highlight = ObjectOf(PartAt(iconBG, IndexOf(tab)));
    if (!picture || !highlight) return false;
    Tween::Kill(*picture);
    Tween::Kill(*highlight);
    highlight->SetLocalScale(iconBGDefaultScale[IndexOf(tab)]);
    return true;
}

void NavigationPanel::PlayOpenAnim(IconIndex tab) {
    if (!StopAnim(tab)) return;
    const int i = IndexOf(tab);
    Object& picture = icon[i]->GetObject();
    const Vec2 rest = iconDefaultAnchoredPos[i];
    // Starting from rest makes each jump the same, even when the last one was cut short. With a
    // rest y of 10 the icon peaks at 43 and settles at 35.
    picture.SetAnchoredPosition(rest);
    picture.SetLocalScale(iconDefaultScale[i]);
    Tween::Sequence()
        .Append(Tween::AnchoredMoveY(picture, rest.y + kPeakHeight, kJumpSeconds))
        .Append(Tween::AnchoredMoveY(picture, rest.y + kSelectedHeight, kSettleSeconds).With(Ease::InOutQuad))
        .Join(Tween::Scale(picture, kPeakScale, kJumpSeconds))
        .Append(Tween::Scale(picture, kSelectedScale, kSettleSeconds).With(Ease::InOutQuad));

    Object& highlight = iconBG[i]->GetObject();
    // PlayCloseAnim hides the highlight, so it has to be switched on again before it swells.
    highlight.SetActive(true);
    Tween::Sequence()
        .Append(Tween::Scale(highlight, kHighlightPeakScale, kHighlightSwellSeconds).With(Ease::OutBack))
        .Append(Tween::Scale(highlight, 1, kHighlightSettleSeconds).With(Ease::InOutQuad));
}

void NavigationPanel::PlayCloseAnim(IconIndex tab) {
    if (!StopAnim(tab)) return;
    const int i = IndexOf(tab);
    // Only y is animated back, since PlayOpenAnim moves nothing sideways.
    Tween::AnchoredMoveY(icon[i]->GetObject(), iconDefaultAnchoredPos[i].y, kJumpSeconds);
    Tween::Scale(icon[i]->GetObject(), 1, kJumpSeconds).With(Ease::InOutQuad);
    // The highlight vanishes at once and does not wait for the icon to drop.
    SetShown(iconBG[i], false);
}

void NavigationPanel::OnPanelOpened() {
    PanelBase::OnPanelOpened();
    SubscribeTipEvents();
    // Sent after subscribing, so this panel's own OnTipShop receives it and sets the shop's mark
    // on opening.
    EventManager::TriggerEvent(GameEvents::OnNavTipShop);
}

void NavigationPanel::OnPanelClosed() {
    UnsubscribeTipEvents();
    PanelBase::OnPanelClosed();
}

void NavigationPanel::SubscribeTipEvents() {
    UnsubscribeTipEvents(); // an open panel may be opened again
    for (const auto& [name, handler] : kTipEvents) EventManager::AddListener(name, this, handler);
}

void NavigationPanel::UnsubscribeTipEvents() {
    for (const auto& [name, handler] : kTipEvents) EventManager::RemoveListener(name, this, handler);
}

void NavigationPanel::SetIconActive(IconIndex tab, bool on) { SetShown(PartAt(exclamationMarkIcon, IndexOf(tab)), on); }

void NavigationPanel::OnTipCharacter() { SetIconActive(IconIndex::Character, PlayerData::playerCanUpgrade); }
void NavigationPanel::OnTipTower() { SetIconActive(IconIndex::Tower, PlayerData::towerCanUpgrade); }
// The home tab has no condition of its own; its event can only switch the mark off.
void NavigationPanel::OnTipHome() { SetIconActive(IconIndex::Home, false); }
void NavigationPanel::OnTipGun() { SetIconActive(IconIndex::Gun, PlayerData::gunCanUpgrade); }
void NavigationPanel::OnTipShop() {
    // The mark stays on until both the free diamonds and the free normal ticket are claimed.
    SetIconActive(IconIndex::Shop, !PlayerData::dailyFreeDiamondClaimed || !PlayerData::dailyFreeNormalTicketClaimed);
}

} // namespace holdout

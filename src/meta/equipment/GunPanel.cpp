/*
 * Keeps one card for each configured gun and shows those of the chosen type. Cards are built once,
 * grouped by type, and afterwards only switched on and off. While enabled, the panel listens for
 * gun events and answers changes in gun data by redrawing every card and the equipped gun. It also
 * remembers which guns were unlocked, so that a change can be told from a state already known.
 */
#include "meta/equipment/GunPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "framework/EventManager.h"
#include "meta/equipment/GunInfoPanel.h"
#include "meta/equipment/Showroom.h"
#include "services/AudioManager.h"
#include "ui/ButtonScaleAnimator.h"
#include "ui/UIManager.h"

namespace holdout {

void GunPanel::OnCreate() { ButtonScaleAnimator::AttachEventTriggers(animationButtons); }

void GunPanel::OnFirstFrame() {
    SetUpRing();
    InitGunItemsIfNeeded();
    UpdateGunTypeDisplay();
    RefreshEquippedGunDisplay();
}

void GunPanel::OnEnable() {
    // Before the cards are built there is nothing to loop over, so this may run ahead of the first
    // frame.
    UpdateAllGunItemStatus(false);
    RefreshEquippedGunDisplay();
    SetListening(true);
}

void GunPanel::OnDisable() { SetListening(false); }

void GunPanel::OnPanelOpened() { OnGunDataChangedHandler(); }

void GunPanel::SetListening(bool listening) {
    using namespace GameEvents;
    // One list serves both adding and removing, so an event added here cannot be forgotten when
    // the panel is disabled.
    const auto set = [&](std::string_view event, auto handler) {
        listening ? EventManager::AddListener(event, this, handler)
                  : EventManager::RemoveListener(event, this, handler);
    };
    set(OnGunUpgraded, &GunPanel::OnGunUpgradedHandler);
    for (const auto event : {OnGunEquipped, OnGunFragmentChanged, OnGunLevelChanged, OnGunProgressChanged}) {
        set(event, &GunPanel::OnGunDataChangedHandler);
    }
}

void GunPanel::OnGunDataChangedHandler() {
    // Forced, because new fragments can make a gun affordable while it stays locked, and an
    // unforced update would leave its lock icon as it was.
    UpdateAllGunItemStatus(true);
    RefreshEquippedGunDisplay();
}

void GunPanel::InitGunItemsIfNeeded() {
    if (gunTypeToItemLists.empty() || !gunItemRoot || gunItemRoot->ChildCount() == 0) LoadGunItems();
}

void GunPanel::LoadGunItems() {
    if (!gunItemRoot || !gunItemPrefab) return;
    gunItemRoot->DestroyChildrenNow();
    // The lists refer to the cards just destroyed, so they are emptied with them.
    gunTypeToItemLists.clear();
    for (const auto& [name, data] : GameConfig::GunDatas()) {
        Object& object = gunItemPrefab->Instantiate(gunItemRoot);
        object.SetName(fmt::format("GunItem_{0}", data->gunName));
        // Cards start hidden; UpdateGunTypeDisplay at the end shows those of the chosen type.
        object.SetActive(false);
        GunItem& card = *object.Get<GunItem>();
        card.Init(*data);
        card.OnGunSelected = {this, &GunPanel::OnGunItemSelected};
        gunTypeToItemLists[data->gunType].emplace_back(card);
        // Init has already set isLock. Recording it here keeps guns that were unlocked before from
        // sounding at the first update.
        _lastGunUnlockState[card.Gun()] = !card.isLock;
    }
    UpdateGunTypeDisplay();
}

void GunPanel::UpdateGunTypeDisplay() {
    for (const auto& [type, cards] : gunTypeToItemLists) {
        for (GunItem* card : cards) card->GetObject().SetActive(type == currentSelectGunType);
    }
}

void GunPanel::UpdateAllGunItemStatus(bool force) {
    for (const auto& [type, cards] : gunTypeToItemLists) {
        for (GunItem* card : cards) {
            card->UpdateStatus(force);
            // Stores the new state and yields the old one in a single step, so the sound plays
            // once, on the update that first sees the gun unlocked.
            const bool wasUnlocked = std::exchange(_lastGunUnlockState[card->Gun()], !card->isLock);
            if (!wasUnlocked && !card->isLock) AudioManager::Instance()->PlaySFX(AudioKey::武器解锁音效, 1);
        }
    }
}

// Searches the cards of all types, hidden ones included, and gives null when the gun has no card.
GunItem* GunPanel::FindGunItem(GunName gun) const {
    for (const auto& [type, cards] : gunTypeToItemLists) {
        for (GunItem* card : cards) {
            if (card->Gun() == gun) return card;
        }
    }
    return nullptr;
}

void GunPanel::RefreshEquippedGunDisplay() {
    Showroom::ShowEquippedGun(equippedGunAnimation);
    UpdateGunDetailPanel();
}

void GunPanel::OnGunItemSelected(GunName gun) {
    currentSelectedGunName = gun;
    UpdateGunDetailPanel();
}

void GunPanel::OnClickUpgradeGun() {
    // The popup is for the equipped gun, not the one last selected. Its row is looked up first, so
    // that no popup opens without data.
    const GunData* data = GetGunConfigData(PlayerData::equalmentWeapon);
    if (!data) return;
    if (GunInfoPanel* popup = UIManager::Instance()->OpenPanel<GunInfoPanel>(true)) popup->Init(*data);
}

} // namespace holdout

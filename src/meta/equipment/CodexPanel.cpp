/*
 * Opening the popup starts its animation, builds one cell for each zombie kind on the first
 * opening and brings the lock state up to date on every opening.
 */
#include "meta/equipment/CodexPanel.h"

#include "services/AudioManager.h"
#include "ui/UIManager.h"
#include "ui/UIShowPopupAnimator.h"

namespace holdout {

void CodexPanel::OnPanelOpened() {
    UIShowPopupAnimator::PlayOpen(body);
    EnsureInitialized();
    RefreshAllItems();
}

void CodexPanel::EnsureInitialized() {
    // Existing cells are kept, so opening again adds no duplicates; without a prefab or container
    // the list stays empty and a later opening tries again.
    if (!codexItems.empty() || !codexItemPrefab || !codexItemsContainer) return;
    for (const ZombieName zombie : EnumValues<ZombieName>()) {
        Object& cell = codexItemPrefab->Instantiate(codexItemsContainer);
        cell.SetName(ToString(zombie));
        codexItems.emplace_back(cell.Get<CodexItem>())->Init(zombie);
    }
}

void CodexPanel::RefreshAllItems() {
    for (const Ref<CodexItem>& item : codexItems) item->UpdateUnlockState();
}

void CodexPanel::OnClickClose() {
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    UIManager::Instance()->ClosePanel();
}

} // namespace holdout

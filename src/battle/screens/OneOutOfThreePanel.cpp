/*
 * Stops the battle, deals random bonuses onto the cards and waits for a choice. The cards are
 * created with the panel and then refilled at each opening and each refresh. Opening sets the time
 * scale to 0 and OnPanelClosed resumes the battle, so taking one card and taking all both end in
 * ClosePanel.
 */
#include "battle/screens/OneOutOfThreePanel.h"

#include "battle/combat/OneOutOfThreeManager.h"
#include "battle/control/GameManager.h"
#include "battle/screens/BattleFlow.h"
#include "battle/screens/OneOutOfThreeItem.h"
#include "services/AudioManager.h"
#include "services/SdkTool.h"

namespace holdout {
namespace {

constexpr float kGrowSeconds = 1;

} // namespace

void OneOutOfThreePanel::OnPanelCreated() {
    PanelBase::OnPanelCreated();
    for (auto& card : _bonusDatas) card = _itemPrefab->Instantiate(_itemContainer).Get<OneOutOfThreeItem>();
}

void OneOutOfThreePanel::Open() {
    PanelBase::Open();
    // Without a source, the cards may still hold bonuses of a battle that has ended, and those
    // pointers are no longer valid. Init would not replace them if it received no data, so they
    // are cleared first.
    if (!_cardsSource) {
        for (OneOutOfThreeItem* card : _bonusDatas) card->Clear();
    }
    _cardsSource = OneOutOfThreeManager::I();
    InitBonusDatas(false);

    Tween::Kill(*_root);
    _root->SetLocalScale(0);
    // The tween runs unscaled because the time scale is 0 while the panel is open, and a scaled
    // one would stand still.
    Tween::Scale(*_root, 1, kGrowSeconds).With(Ease::OutCubic).Unscaled();
    UpdateRefreshButtons();
    AudioManager::Instance()->PlaySFX(AudioKey::三选一弹出音效, 1);
}

void OneOutOfThreePanel::OnPanelOpened() {
    // Removing the handlers first keeps a repeated opening from binding them twice.
    UnbindButtons();
    _btnRefresh->onClick.Add({this, &OneOutOfThreePanel::OnBtnRefreshClicked});
    _btnRefreshFree->onClick.Add({this, &OneOutOfThreePanel::OnBtnRefreshFreeClicked});
    _btnGetAll->onClick.Add({this, &OneOutOfThreePanel::OnBtnGetAllClicked});
    Time::SetScale(0);
}

void OneOutOfThreePanel::OnPanelClosed() {
    UnbindButtons();
    BattleFlow::Resume();
}

void OneOutOfThreePanel::UnbindButtons() {
    for (Button* button : {_btnRefresh, _btnRefreshFree, _btnGetAll}) button->onClick.Remove(this);
}

void OneOutOfThreePanel::InitBonusDatas(bool isRewardAd) {
    if (!_cardsSource) return;
    for (OneOutOfThreeItem* card : _bonusDatas) card->Init(_cardsSource->GetRandomBonusData(isRewardAd));
}

void OneOutOfThreePanel::UpdateRefreshButtons() {
    // Without a battle the free refresh counts as used, so the free button, whose handler uses
    // GameManager unchecked, stays hidden.
    const bool freeUsed = !GameManager::Exists() || GameManager::I()->isGetRefreshBonusByFree;
    _btnRefreshFree->GetObject().SetActive(!freeUsed);
    _btnRefresh->GetObject().SetActive(freeUsed);
    _tipText->GetObject().SetActive(freeUsed);
}

void OneOutOfThreePanel::OnBtnRefreshFreeClicked() {
    // Kept in GameManager rather than in the panel, so the use still counts at the battle's later
    // choices.
    GameManager::I()->isGetRefreshBonusByFree = true;
    InitBonusDatas(false);
    UpdateRefreshButtons();
}

void OneOutOfThreePanel::OnBtnRefreshClicked() {
    // The buttons are left as they are, so this refresh can be used again for another ad.
    SdkTool::ShowRewardedAd({this, [this] { InitBonusDatas(true); }});
}

void OneOutOfThreePanel::OnBtnGetAllClicked() { SdkTool::ShowRewardedAd({this, &OneOutOfThreePanel::TakeAll}); }

void OneOutOfThreePanel::TakeAll() {
    if (!IsLive()) return; // a card was taken before the video ended
    // Each card records and announces its own bonus, and a cleared card is skipped inside
    // GetBonus.
    for (OneOutOfThreeItem* card : _bonusDatas) card->GetBonus();
    UIManager::Instance()->ClosePanel<OneOutOfThreePanel>();
}

} // namespace holdout

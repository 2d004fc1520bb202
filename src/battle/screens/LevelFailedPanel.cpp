/*
 * Pays the loot on defeat and offers a revive in return for a rewarded ad. The click checks that a
 * revive is left, and the ad's callback checks the offer again before it reopens the battle. The
 * limit is kept in GameManager's hasRevivedThisRun, so it still holds when this screen opens a
 * second time in the same battle.
 */
#include "battle/screens/LevelFailedPanel.h"

#include "battle/control/GameManager.h"
#include "battle/control/MapManager.h"
#include "battle/screens/BattleFlow.h"
#include "battle/screens/GamePanel.h"
#include "battle/units/PlayerController.h"
#include "data/PlayerData.h"
#include "services/AudioManager.h"
#include "services/SdkTool.h"

namespace holdout {
namespace {

constexpr float kReviveInvincibility = 2;

bool CanRevive() { return GameManager::Exists() && !GameManager::I()->hasRevivedThisRun; }

} // namespace

void LevelFailedPanel::OnPanelOpened() {
    Announce(AudioKey::失败音效);
    reviveButton->SetInteractable(CanRevive());
    ListAndGrantLoot();
}

void LevelFailedPanel::OnClickRevive() {
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    if (!CanRevive()) return reviveButton->SetInteractable(false);
    SdkTool::ShowRewardedAd({this, &LevelFailedPanel::Revive});
}

void LevelFailedPanel::Revive() {
    // The ad ends some time after the click, so the offer is checked again before anything
    // changes.
    if (!StillOffers(*reviveButton)) return;
    PlayerData::AddTaskProgress(TaskType::看广告, 1);
    UIManager::Instance()->ClosePanel<LevelFailedPanel>();
    UIManager::Instance()->OpenPanel<GamePanel>(true);
    PlayerController::I()->Revive(kReviveInvincibility);
    MapManager::I()->OpenOneOutOfThreePanel();
    BattleFlow::Resume(); // in case the choice could not open
    GameManager::I()->hasRevivedThisRun = true;
    reviveButton->SetInteractable(false);
}

void LevelFailedPanel::OnRewardDoubled() {
    ResultPanel::OnRewardDoubled();
    // Taking the doubled loot uses up the revive on this screen.
    reviveButton->SetInteractable(false);
}

} // namespace holdout

/*
 * Runs the home screen's life cycle and its two ways of spending energy, starting a level and
 * sweeping it. Opening the panel reloads the level list, brings the selection in line with
 * PlayerData and subscribes to events, and closing it undoes the subscriptions. A start takes the
 * energy and swaps the home panels for the battle's behind a loading screen. A sweep takes the
 * energy, then builds, grants and shows the rewards of the selected difficulty, after an ad if no
 * free sweep is left.
 */
#include "meta/home/HomePanel.h"

#include "battle/screens/GamePanel.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/scene/Scenes.h"
#include "meta/home/BGPanel.h"
#include "meta/home/HeaderPanel.h"
#include "meta/home/NavigationPanel.h"
#include "meta/home/TemplateParts.h"
#include "meta/rewards/Grants.h"
#include "services/AudioManager.h"
#include "services/SdkTool.h"
#include "ui/SceneLoadingPanel.h"
#include "ui/TipPopup.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

constexpr float kOnlineRewardRefreshSeconds = 0.25f;
constexpr std::string_view kShortOfEnergy = "体力不足";

} // namespace

void HomePanel::OnFirstFrame() {
    EnsureInitialized();
    SyncSelectionWithPlayerData();
    UpdateLevelPositions(false);
    UpdateDifficultyButtonDisplay();
    AudioManager::Instance()->PlayMusic(AudioKey::游戏主页BGM);
}

void HomePanel::OnUpdate() {
    onlineRewardUITickAcc += Time::Delta();
    // The checks below run about four times a second, not on each frame.
    if (onlineRewardUITickAcc < kOnlineRewardRefreshSeconds) return;
    RefreshOnlineReward();
    // A new day brings free sweeps and claims.
    RefreshSweepButtonUI();
    // The claims' red dots are worked out again only when the day differs from the one they were
    // set for.
    if (claimTipsPlayDay != PlayerData::playDays) UpdateClaimTipsOnOpen();
}

void HomePanel::OnPanelOpened() {
    PanelBase::OnPanelOpened();
    // Closing the panel in the middle of a carousel move could leave this set, and the arrows
    // would stay ignored.
    isSwitching = false;
    EnsureInitialized();
    LoadLevelList();
    SyncSelectionWithPlayerData();
    // Without animation, so that the carousel opens already in place.
    UpdateLevelPositions(false);
    UpdateDifficultyButtonDisplay();
    SubscribeTipEvents();
    EventManager::AddListener(GameEvents::OnHomeRewardStatusChanged, this, &HomePanel::OnHomeRewardStatusChanged);
    UpdateRewardClaimUI();
    RefreshOnlineReward();
    SetCurrentSelectLevelText(currentSelectLevel);
    RestArrow(rightButton, releaseButtonSprite, true);
    RestArrow(leftButton, releaseButtonSprite, false);
    PlayStartGameButtonAnimation();
    ResetRewardTip();
    UpdateClaimTipsOnOpen();
    RefreshSweepButtonUI();
}

void HomePanel::OnPanelClosed() {
    PanelBase::OnPanelClosed();
    StopStartGameButtonAnimation();
    EventManager::RemoveListener(GameEvents::OnHomeRewardStatusChanged, this, &HomePanel::OnHomeRewardStatusChanged);
    UnsubscribeTipEvents();
}

void HomePanel::PlayClick() { AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效); }

int HomePanel::EnergyCost() const {
    return IsDefined(currentDifficulty) ? GameConfig::Economy().GetEnergyConsume(currentDifficulty) : 0;
}

bool HomePanel::IsCleared(Difficulty difficulty) const {
    return PlayerData::IsLevelCompleted(currentSelectLevel, difficulty, PassLevelType::进度100);
}

// Null when there is no level config, so callers have to check.
const DifficultyConfig* HomePanel::SelectedConfig() const {
    const LevelConfigAsset* levels = GameConfig::LevelConfig();
    return levels ? levels->GetDifficultyConfig(currentSelectLevel, currentDifficulty) : nullptr;
}

void HomePanel::OnClickStartGame() {
    PlayClick();
    if (!PlayerData::IsLevelUnlocked(currentSelectLevel, currentDifficulty)) return TipPopup::Show("关卡未解锁");
    if (!IsDefined(currentDifficulty)) return;
    // Energy equal to the cost is enough: with a cost of 5, a player with 5 may start.
    if (PlayerData::energy < EnergyCost()) return TipPopup::Show(kShortOfEnergy);

    PlayerData::AddCoin_Diamond_Energy(0, 0, -EnergyCost());
    AudioManager::Instance()->StopMusic();
    // Handed to the loading panel as a callback, so the home panels are not closed by this method
    // itself.
    const auto enterBattle = [this] {
        OpenPlayUI();
        Scenes::Load("Game");
        AudioManager::Instance()->PlayMusic(AudioKey::游戏游玩BGM);
    };
    SceneLoadingPanel::Show({this, enterBattle}, true);
}

void HomePanel::OpenPlayUI() {
    UIManager& ui = *UIManager::Instance();
    ui.ClosePanel();
    ui.ClosePanel<BGPanel>();
    ui.ClosePanel<HeaderPanel>();
    ui.ClosePanel<NavigationPanel>();
    ui.OpenPanel<GamePanel>(true);
}

void HomePanel::OnClickSweep() {
    PlayClick();
    if (!IsCleared(currentDifficulty)) return;
    // Unlike a start, a sweep must leave some energy.
    const int cost = EnergyCost();
    // With a cost of 5, 5 points are refused and 6 pass. The check comes before the ad, so nobody
    // watches one for a sweep they can't pay for.
    if (PlayerData::energy <= cost) return TipPopup::Show(kShortOfEnergy);

    if (PlayerData::dailyFreeSweepCountLeft > 0) {
        // The free sweep is used up and saved before any reward is given.
        --PlayerData::dailyFreeSweepCountLeft;
        PlayerData::SaveDailyFlags();
        return Sweep(cost);
    }
    // The callback may run after this method has returned, so it holds its own copy of the cost.
    SdkTool::ShowRewardedAd({this, [this, cost] {
                                 PlayerData::AddTaskProgress(TaskType::看广告, 1);
                                 Sweep(cost);
                             }});
}

void HomePanel::Sweep(int cost) {
    PlayerData::AddCoin_Diamond_Energy(0, 0, -cost);
    PlayerData::AddTaskProgress(TaskType::扫荡, 1);
    PerformSweepAward();
    RefreshSweepButtonUI();
}

void HomePanel::PerformSweepAward() const {
    // One bundle is both granted and shown, so the fragments on display are the ones the player
    // received.
    const RewardBundle rewards = BuildSweepRewardData();
    rewards.Grant();
    rewards.Show();
}

RewardBundle HomePanel::BuildSweepRewardData() const {
    RewardBundle rewards;
    const DifficultyConfig* config = SelectedConfig();
    // With no config the bundle stays empty.
    if (!config) return rewards;
    for (const RewardConfig& reward : config->rewardConfigs) {
        if (reward.rewardType != RewardType::碎片) {
            // A negative amount in the config counts as 0 and takes nothing away.
            rewards.AddAmount(reward.rewardType, std::max(0, reward.rewardAmount));
            continue;
        }
        // Fragments have no single amount; they are drawn separately for each quality by its
        // count.
        for (const auto& [quality, count] : reward.FragmentCounts()) rewards.DrawFragmentsByQuality(quality, count);
    }
    return rewards;
}

void HomePanel::RefreshSweepButtonUI() { SetShown(sweepButtonAdIcon, PlayerData::dailyFreeSweepCountLeft <= 0); }

} // namespace holdout

#pragma once

#include "data/LevelConfig.h"
#include "engine/gui/Button.h"
#include "meta/home/LevelList.h"
#include "ui/PanelBase.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace holdout {

struct RewardBundle;

/// The side buttons, as indices into `HomePanel::tipsSkeleton`.
enum class HomeTipIndex { 七日, 后勤, 签到, 设置, 任务, 图鉴, 分享 };

/// The home tab: the player picks a level and a difficulty, and starts or sweeps it. Around that are the level's
/// progress chests, the online reward and the side buttons.
class HomePanel final : public PanelBase {
public:
    static constexpr std::array DifficultyOrder{Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};

    Ref<Object> tipPanel; ///< Tells what a chest asks for.
    std::vector<Ref<Image>> animationButtons;
    Ref<Object> levelListRoot;
    Ref<Text> currentSelectLevelText;
    Ref<Text> currentSelectDifficultyCostText;
    Ref<Button> currentDifficultyButton;
    Ref<Button> sweepButton;
    Ref<Text> currentDifficultyText;
    Ref<Image> rightButton, leftButton; ///< The right one is the left one's picture, mirrored.
    Ref<Image> sweepButtonAdIcon;
    Ref<Button> startGameButton;
    const Sprite* pressButtonSprite = nullptr;
    const Sprite* releaseButtonSprite = nullptr;
    std::vector<Ref<Object>> difficultyButton;     ///< A marker for each `Difficulty`.
    std::vector<Ref<Image>> difficultyRewardIcons; ///< The chests by `PassLevelType`; the first child is a tick.
    std::vector<Ref<Image>> difficultyRewardGlows; ///< Behind the chests that can be claimed.
    Ref<Text> currentSelectDifficultyRewardText;   ///< Its parent is the tip's bubble.
    std::vector<Ref<SkeletonGraphic>> tipsSkeleton;
    Ref<Text> levelProgressText;
    Ref<Image> levelProgressFill;
    Ref<Image> onlineRewardIcon; ///< Its parent is the whole button.
    Ref<Text> onlineRewardText, onlineRewardRemainTimeText;

    LevelName currentSelectLevel = LevelName::第一关;
    Difficulty currentDifficulty = Difficulty::Easy;
    float levelOffsetX = 325;  ///< From one node to the next.
    float levelOffsetY = -100; ///< Of every node but the selected one.
    float switchDuration = 0.5f;
    Ease switchEase = Ease::OutCubic;

    // ---- Life cycle, starting and sweeping (HomePanel.cpp)

    void OnCreate() override { InitializeAnimationButtons(); }
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPanelOpened() override;
    void OnPanelClosed() override;

    void OnClickStartGame();
    void OnClickSweep();
    /// Closes the home screens and opens the battle's HUD.
    void OpenPlayUI();

    // ---- Choosing the level and the difficulty (HomePanel.selection.cpp)

    void OnPressNextLevel() { PlayButtonPressEffect(rightButton, true); }
    void OnPressPreLevel() { PlayButtonPressEffect(leftButton, false); }
    /// A press that was cancelled, not lifted, moves nothing.
    void OnReleaseNextLevel(const PointerEvent& event);
    void OnReleasePreLevel(const PointerEvent& event);
    void OnClickNextLevel() { MoveSelection(1); }
    void OnClickPreLevel() { MoveSelection(-1); }
    void OnClickDifficulty();

    /// `current` itself when no other is unlocked.
    static Difficulty GetNextUnlockedDifficulty(Difficulty current, LevelName level);
    static Difficulty GetFirstUnlockedDifficulty(LevelName level);
    static Difficulty ClampDifficultyToUnlocked(Difficulty difficulty, LevelName level);
    static std::string GetDifficultyDisplayName(Difficulty difficulty);

    // ---- The chests and the online reward (HomePanel.rewards.cpp)

    // The three chests from left to right, whatever the difficulty.
    void OnClickEasyReward() { OpenChest(PassLevelType::进度10); }
    void OnClickNormalReward() { OpenChest(PassLevelType::进度50); }
    void OnClickHardReward() { OpenChest(PassLevelType::进度100); }
    void OnClickCloseTipPanel();
    void OnClickOnlineReward();

    // ---- The side buttons (HomePanel.sides.cpp)

    void OnClickSevenDay();
    void OnClickSupply();
    void OnClickSignIn();
    void OnClickSetting();
    void OnClickTask();
    void OnClickCodex();
    void OnClickShare();
    void SetTipActive(HomeTipIndex tip, bool on);
    static int IndexOf(HomeTipIndex tip) { return static_cast<int>(tip); }

    static void RegisterTemplate();

private:
    // HomePanel.cpp
    static void PlayClick();
    /// 0 for a value that is no difficulty.
    int EnergyCost() const;
    bool IsCleared(Difficulty difficulty) const;
    const DifficultyConfig* SelectedConfig() const;
    void Sweep(int cost);
    void PerformSweepAward() const;
    RewardBundle BuildSweepRewardData() const;
    void RefreshSweepButtonUI();

    // HomePanel.selection.cpp
    void EnsureInitialized();
    void LoadLevelList();
    void SyncSelectionWithPlayerData();
    LevelName GetFirstAvailableLevel() const;
    /// On the carousel.
    std::optional<int> SelectedIndex() const;
    void Select(LevelName level, Difficulty difficulty);
    void MoveSelection(int step);
    Routine SwitchLevelCoroutine();
    void UpdateLevelPositions(bool withAnimation);
    Vec2 GetLevelPosition(int levelIndex, int currentIndex) const;
    void SetCurrentSelectLevelText(LevelName level);
    void ShowChangedSelection();
    void UpdateDifficultyButtonDisplay();
    void UpdateLevelProgress();

    // HomePanel.rewards.cpp
    void UpdateRewardClaimUI();
    void OnHomeRewardStatusChanged() { UpdateRewardClaimUI(); }
    void OpenChest(PassLevelType mark);
    Object* RewardTipBubble() const;
    void ShowRewardTip(PassLevelType mark);
    void ResetRewardTip();
    void RefreshOnlineReward();
    void UpdateOnlineRewardIconAndText();
    void UpdateOnlineRewardRemainTime();

    // HomePanel.sides.cpp
    template <class Popup>
    void OpenSidePopup(HomeTipIndex tip);
    void UpdateClaimTipsOnOpen();
    void SubscribeTipEvents();
    void UnsubscribeTipEvents();
    void OnTipSevenDay() { SetTipActive(HomeTipIndex::七日, true); }
    void OnTipSupply() { SetTipActive(HomeTipIndex::后勤, true); }
    void OnTipSignIn() { SetTipActive(HomeTipIndex::签到, true); }
    void OnTipSetting() { SetTipActive(HomeTipIndex::设置, true); }
    void OnTipTask() { SetTipActive(HomeTipIndex::任务, true); }
    void OnTipCodex() { SetTipActive(HomeTipIndex::图鉴, true); }

    // HomePanel.animations.cpp
    void InitializeAnimationButtons();
    void PlayLevelTextAnimation();
    void PlayDifficultyRewardIconsAnimation();
    void PlayLevelProgressAnimation();
    static void PlayDifficultyButtonAnimation(Object* marker);
    void PlayDifficultyButtonAndTextAnimation();
    static void RestArrow(Image* arrow, const Sprite* sprite, bool flipX);
    void PlayButtonPressEffect(Image* arrow, bool flipX);
    void PlayButtonReleaseEffect(Image* arrow, bool flipX);
    void PlayStartGameButtonAnimation();
    Tween PlayStartGameButtonTweenAnimation(Object& button, float delay);
    void StopStartGameButtonAnimation();

    struct TipEvent {
        std::string_view name;
        void (HomePanel::*handler)();
    };
    static const TipEvent kTipEvents[6];

    std::map<LevelName, Ref<LevelList>> levelList;      ///< The nodes made so far.
    std::vector<const LevelConfig*> sortedLevelConfigs; ///< The levels on the carousel.
    bool isSwitching = false;                           ///< The carousel is moving and ignores the arrows.
    bool _initialized = false;
    Tween startGameButtonTween;
    bool isStartGameButtonAnimating = false;
    Tween rewardTipTween;
    float onlineRewardUITickAcc = 0; ///< Seconds since the online reward was last shown.
    int claimTipsPlayDay = 0;        ///< The day for which the red dots of the claims were last set.
};

} // namespace holdout

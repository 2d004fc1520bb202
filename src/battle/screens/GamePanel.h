#pragma once

#include <vector>

#include "data/Enums.h"
#include "engine/gui/Button.h"
#include "engine/gui/Joystick.h"
#include "engine/gui/Text.h"
#include "ui/PanelBase.h"

namespace holdout {

class RewardItem;

/// The display over a battle: health, magazine, round and silver, the joystick, and the loot that flies to the bag.
class GamePanel final : public PanelBase {
public:
    /// The joystick's direction in the last frame, of length 0..1; zero while the panel is closed.
    static inline Vec2 playerMoveDirection{0};

    std::vector<Ref<Image>> animationButtons;
    Ref<Joystick> moveJoystick;
    Ref<Text> roundText;
    Ref<Image> silverIcon;
    Ref<Text> coinText;
    Ref<Text> playerHPText;
    Ref<Image> playerHPFill;
    Ref<Text> playerBulletText;
    Ref<Image> playerBulletFill;
    Ref<Object> rewardItemTargetPosition;
    float rewardItemBaseScale = 0.3f;
    Ref<Button> btnNextRound;
    Ref<Image> filter; ///< tints the battle by difficulty
    Ref<Button> btnPause;
    Ref<Image> imgCoin;
    Ref<Image> handImage; ///< points at the next-round button when the player dawdles

    // ---- Opening, rounds and buttons (GamePanel.cpp)

    /// Shows a new battle's numbers. The character is set up by now.
    void Init(int totalRounds, int coinNum);
    void OnClickPause();
    void OnClickPack();
    void OnBtnNextRoundClicked();

    void OnCreate() override;
    void OnUpdate() override;
    void OnPanelOpened() override;
    void OnPanelClosed() override;

    // ---- Flying loot (GamePanel.loot.cpp)

    /// `startPosition` is a local point of the panel. Null, with an error line, when the pool has no cell to give.
    RewardItem* CreateRewardItem(RewardType rewardType, int amount, Vec2 startPosition);
    RewardItem* CreateRewardItem(GunName gunName, int amount, Vec2 startPosition);
    RewardItem* CreateRewardItem(TowerName towerName, int amount, Vec2 startPosition);

    static void RegisterTemplate();

private:
    void SetListening(bool listening);
    void ShowDifficultyFilter();
    void OnRoundChanged();
    void OnCurRoundStarted();
    Routine ShowHandHintLater();
    void HideHandHint();

    // ---- Health, silver and magazine (GamePanel.gauges.cpp)

    void ShowHealth();
    void ShowSilver(int silver);
    void ShowMagazine();
    void StopHealthTweens();
    void StopMagazineTweens();
    void BounceSilverIcon();
    void OnPlayerHPChanged();
    void OnCoinChanged();
    void OnPlayerBulletChanged();
    void OnPlayerReloadStarted();
    void OnPlayerReloadFinished() { ShowMagazine(); }

    template <class Reward>
    RewardItem* LaunchReward(Reward reward, int amount, Vec2 startPosition);
    void PlayRewardItemAnimation(Object* rewardObj, float baseScale);
    void ReturnReward(Object& reward);
    void ReturnAllRewards();

    std::vector<Ref<Object>> _activeRewards;
    int roundMax = 0;
    Tween _bulletFillTween, _bulletTextTween, _hpFillTween, _hpTextTween;
    int _lastDisplayedHP = 0;
    int _lastDisplayedCoin = 0; ///< where the last finished count ended
    Tween _coinTextTween, _coinIconTween;
    RoutineHandle _handHintCoroutine;
    Tween _handHintTween;
    bool _listening = false;
};

} // namespace holdout

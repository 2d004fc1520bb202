/*
 * Runs the battle display between opening and closing. While open it listens to game events and
 * copies the joystick's direction into a static on each update; closing undoes both and clears
 * loot and tweens still under way. The pause and bag buttons stop time when their panel opens. The
 * hint of the hand is a delayed routine followed by an endless tween, and HideHandHint ends
 * whichever is running.
 */
#include "battle/screens/GamePanel.h"

#include "battle/control/MapManager.h"
#include "battle/screens/BattleFlow.h"
#include "battle/screens/PackPanel.h"
#include "battle/screens/PausePanel.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "ui/ButtonScaleAnimator.h"

namespace holdout {
namespace {

constexpr float kHandHintDelay = 10;
constexpr float kHandPulseScale = 1.2f, kHandPulseSeconds = 0.5f;

const Sprite* DifficultyFilter(Difficulty difficulty) {
    const SpritesConfig* sprites = GameConfig::SpritesConfig();
    if (!sprites) return nullptr;
    // A difficulty other than these two has no filter, and the null makes ShowDifficultyFilter
    // switch the image off.
    if (difficulty == Difficulty::Hard) return sprites->uiSprites.advancedDifficultyFilter;
    return difficulty == Difficulty::Normal ? sprites->uiSprites.normalDifficultyFilter : nullptr;
}

/// A finger that came down before another panel opened can still finish its tap.
template <class Panel>
void Interrupt() {
    // Time stops only if the panel did open; otherwise the battle would freeze with no panel there
    // to resume it.
    if (!BattleFlow::IsHeld() && UIManager::Instance()->OpenPanel<Panel>(true)) Time::SetScale(0);
}

} // namespace

void GamePanel::OnCreate() {
    ButtonScaleAnimator::AttachEventTriggers(animationButtons);
    HideHandHint();
}

void GamePanel::OnPanelOpened() {
    moveJoystick->Reset();
    SetListening(true);
    ShowDifficultyFilter();
    // Set both ways on each opening, so the button comes back after a level that hides it.
    btnPause->GetObject().SetActive(PlayerData::currentLevel != LevelName::教程关);
    HideHandHint();
}

void GamePanel::OnPanelClosed() {
    SetListening(false);
    // The static outlives the closing, and the last direction would otherwise stay in it.
    playerMoveDirection = Vec2(0);
    HideHandHint();
    ReturnAllRewards();
    StopHealthTweens();
    // Also ends a reload animation half-way, since it kills the magazine's tweens before it shows
    // the true count.
    ShowMagazine();
}

void GamePanel::OnUpdate() { playerMoveDirection = moveJoystick->Direction(); }

void GamePanel::Init(int totalRounds, int coinNum) {
    roundMax = totalRounds;
    roundText->SetNumber(roundMax);
    ShowHealth();
    ShowSilver(coinNum);
    ShowMagazine();
}

void GamePanel::SetListening(bool listening) {
    // A repeated call with the same value does nothing, so no handler is added twice.
    if (std::exchange(_listening, listening) == listening) return;
    // One table serves both adding and removing, so that whatever is added on opening is removed
    // on closing.
    const std::pair<std::string_view, void (GamePanel::*)()> handlers[] = {
        {GameEvents::OnPlayerHPChanged, &GamePanel::OnPlayerHPChanged},
        {GameEvents::OnRoundChanged, &GamePanel::OnRoundChanged},
        {GameEvents::OnCoinChanged, &GamePanel::OnCoinChanged},
        {GameEvents::OnCurRoundStarted, &GamePanel::OnCurRoundStarted},
        {GameEvents::OnPlayerBulletChanged, &GamePanel::OnPlayerBulletChanged},
        {GameEvents::OnPlayerReloadStarted, &GamePanel::OnPlayerReloadStarted},
        {GameEvents::OnPlayerReloadFinished, &GamePanel::OnPlayerReloadFinished},
    };
    for (const auto& [event, handler] : handlers) {
        if (listening) {
            EventManager::AddListener(event, this, handler);
        } else {
            EventManager::RemoveListener(event, this, handler);
        }
    }
    btnNextRound->onClick.Remove(this);
    if (listening) btnNextRound->onClick.Add({this, &GamePanel::OnBtnNextRoundClicked});
}

void GamePanel::ShowDifficultyFilter() {
    filter->sprite = DifficultyFilter(PlayerData::currentDifficulty);
    filter->color = kWhite;
    filter->SetEnabled(filter->sprite != nullptr);
}

void GamePanel::OnRoundChanged() {
    // CurrentRound counts from 0: with ten rounds, index 2 shows as 3/10.
    roundText->Format("{}/{}", MapManager::I()->CurrentRound() + 1, roundMax);
    btnNextRound->GetObject().SetActive(true);
    // Stops a hint still waiting from the round before; its handle is about to be overwritten.
    HideHandHint();
    if (handImage) _handHintCoroutine = Start(ShowHandHintLater());
}

void GamePanel::OnCurRoundStarted() {
    btnNextRound->GetObject().SetActive(false);
    HideHandHint();
}

void GamePanel::OnBtnNextRoundClicked() {
    HideHandHint();
    MapManager::I()->SkipWaitTime();
}

void GamePanel::OnClickPause() { Interrupt<PausePanel>(); }
void GamePanel::OnClickPack() { Interrupt<PackPanel>(); }

Routine GamePanel::ShowHandHintLater() {
    co_await Seconds{kHandHintDelay};
    if (!btnNextRound->GetObject().ActiveSelf()) co_return;
    handImage->GetObject().SetActive(true);
    // Grows to 1.2 in half a second and shrinks back in another, so a full pulse takes one second.
    // It goes on while time is stopped.
    _handHintTween = Tween::Scale(handImage->GetObject(), kHandPulseScale, kHandPulseSeconds)
                         .With(Ease::InOutSine)
                         .Loop(Tween::kForever, Tween::Repeat::Yoyo)
                         .Unscaled();
}

void GamePanel::HideHandHint() {
    _handHintCoroutine.Stop();
    _handHintTween.Kill();
    if (!handImage) return;
    // A killed tween leaves the hand at the size it had reached, anywhere up to 1.2.
    handImage->GetObject().SetLocalScale(1);
    handImage->GetObject().SetActive(false);
}

} // namespace holdout

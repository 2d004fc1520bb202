/*
 * Moves the guide through two lessons by switching step objects on and off. StartTutorial leads by
 * taps from step 1 to 3, waits for the round to change, then shows steps 4 and 5; StartStep6 leads
 * from the gun tab through unlocking and equipping to step 7. The waits are event listeners, added
 * on entering a wait and removed by the handler they call. Each lesson ends by closing the panel
 * and recording itself as completed in PlayerData.
 */
#include "meta/tutorial/TurorialPanel.h"

#include "data/PlayerData.h"
#include "framework/EventManager.h"
#include "meta/equipment/GunPanel.h"
#include "meta/home/NavigationPanel.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

constexpr GunName kGun = PlayerData::kStartPackGun;
constexpr GunType kGunType = GunType::Submachine;

void Show(Object* step, bool shown) {
    if (step) step->SetActive(shown);
}

// False also when level 1 has no config, which makes SkipFinishedSteps pass over the unlocking.
bool AffordsUnlock() {
    const GunLevelData* first = GunPanel::GetGunLevelConfig(kGun, 1);
    return first && PlayerData::gunFragment[kGun] >= first->fragmentsRequired;
}

} // namespace

void TurorialPanel::OnPanelOpened() {
    // The handle keeps a second opening from starting another hint loop beside the first.
    if (!_hints) _hints = Start(CheckAndPlayAnimations());
}

void TurorialPanel::OnPanelClosed() { StopAllAnimations(); }

// The battle can be won with its lesson unfinished, and none of that may show or wait in the next one.
void TurorialPanel::Reset() {
    EventManager::RemoveListener(GameEvents::OnRoundChanged, this, &TurorialPanel::StartStep3_4);
    EventManager::RemoveListener(GameEvents::OnGunUnlocked, this, &TurorialPanel::StartStep6_3);
    EventManager::RemoveListener(GameEvents::OnGunEquipped, this, &TurorialPanel::StartStep6_4);
    // An alpha of 0 means the lesson stopped between StartStep6_3 and StartStep6_4.
    if (bgImage && bgImage->color.a == 0) bgImage->color.a = _originalBgAlpha;
    for (Object* step : {step_1, step_2, step_3, step_4, step_5, step_6, step_7}) Show(step, false);
}

void TurorialPanel::StartTutorial() {
    Reset();
    Show(step_1, true);
}

void TurorialPanel::StartStep1() {
    Show(step_1, false);
    Show(step_2, true);
}

void TurorialPanel::StartStep2() {
    Show(step_2, false);
    Show(step_3, true);
}

void TurorialPanel::StartStep3() {
    Show(step_3, false);
    EventManager::AddListener(GameEvents::OnRoundChanged, this, &TurorialPanel::StartStep3_4);
}

void TurorialPanel::StartStep3_4() {
    Show(step_4, true);
    EventManager::RemoveListener(GameEvents::OnRoundChanged, this, &TurorialPanel::StartStep3_4);
}

void TurorialPanel::StartStep4() {
    Show(step_4, false);
    Show(step_5, true);
}

void TurorialPanel::OnClickStep5() {
    Show(step_5, false);
    UIManager::Instance()->ClosePanel<TurorialPanel>();
    PlayerData::SetTutorial1Completed(true);
}

void TurorialPanel::StartStep6() {
    Reset();
    Show(step_6, true);
    StartStep6_1();
}

void TurorialPanel::ShowSubStep(const Object* shown) {
    for (Object* step : {step_6_1, step_6_2, step_6_3}) Show(step, step == shown);
}

void TurorialPanel::StartStep6_1() { ShowSubStep(step_6_1); }

void TurorialPanel::OnClickGunIcon() {
    // The step must be entered and the gun type selected before SkipFinishedSteps runs, since that
    // may move straight on from this step and reads the selection.
    StartStep6_2();
    if (auto* bar = UIManager::Instance()->GetPanel<NavigationPanel>()) bar->OnClickGun();
    if (auto* screen = UIManager::Instance()->GetPanel<GunPanel>()) {
        screen->OnClickGunType(ToInt(kGunType));
        screen->isAnimating = false;
    }
    SkipFinishedSteps();
}

// The lesson starts again when the game was closed in the middle of it, and must not wait for what cannot come.
void TurorialPanel::SkipFinishedSteps() {
    const GunPanel* screen = UIManager::Instance()->GetPanel<GunPanel>();
    const bool unlocked = PlayerData::gunLevels[kGun] > 0;
    const bool possible = screen && screen->currentSelectGunType == kGunType && (unlocked || AffordsUnlock());
    // Unlocked but not equipped stops at 6_3; already equipped, or not possible, runs on through
    // 6_4 to step 7. 6_3 is passed even then, because 6_4 restores the alpha that it saves.
    if (unlocked || !possible) StartStep6_3();
    if (PlayerData::equalmentWeapon == kGun || !possible) StartStep6_4();
}

void TurorialPanel::StartStep6_2() {
    EventManager::AddListener(GameEvents::OnGunUnlocked, this, &TurorialPanel::StartStep6_3);
    ShowSubStep(step_6_2);
}

void TurorialPanel::StartStep6_3() {
    EventManager::RemoveListener(GameEvents::OnGunUnlocked, this, &TurorialPanel::StartStep6_3);
    EventManager::AddListener(GameEvents::OnGunEquipped, this, &TurorialPanel::StartStep6_4);
    // A second run before StartStep6_4 would save the 0 and lose the dimming.
    if (bgImage) _originalBgAlpha = std::exchange(bgImage->color.a, 0);
    ShowSubStep(step_6_3);
}

void TurorialPanel::StartStep6_4() {
    EventManager::RemoveListener(GameEvents::OnGunEquipped, this, &TurorialPanel::StartStep6_4);
    if (bgImage) bgImage->color.a = _originalBgAlpha;
    ShowSubStep(nullptr);
    // step_6 stays on beneath, since its curtain dims step 7 too.
    Show(step_7, true);
}

void TurorialPanel::StartStep7() {
    ShowSubStep(nullptr);
    Show(step_7, true);
    UIManager::Instance()->ClosePanel<TurorialPanel>();
    PlayerData::SetTutorial2Completed(true);
}

} // namespace holdout

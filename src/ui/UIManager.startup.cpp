/*
 * Leads from the first frame to the home screens and, until the first tutorial is completed, on
 * into its battle. The loading overlay runs EnterTutorialBattle behind its cover and clears once a
 * scene has loaded.
 */
#include "ui/UIManager.h"
#include "data/PlayerData.h"
#include "engine/scene/Scenes.h"
#include "services/AudioManager.h"
#include "ui/SceneLoadingPanel.h"

namespace holdout {
namespace {

void EnterTutorialBattle() {
    const StartUpScreens& screens = UIManager::startUpScreens.value();
    screens.openPlayUI();
    Scenes::Load("Game");
    AudioManager::Instance()->PlayMusic(AudioKey::游戏游玩BGM, true);
    screens.startTutorial();
}

} // namespace

void UIManager::OpenHomePanel() {
    if (!startUpScreens) return;
    startUpScreens->openHome();
    if (PlayerData::IsTutorial1Completed() && !PlayerData::IsTutorial2Completed()) {
        startUpScreens->openTutorial();
        startUpScreens->startStep6();
    }
}

void UIManager::OnFirstFrame() {
    if (!startUpScreens) return;
    OpenHomePanel();
    // OpenHomePanel starts the second tutorial only after the first is completed, so the two paths
    // exclude each other.
    if (PlayerData::IsTutorial1Completed()) return;

    PlayerData::SetCurrentLevel(LevelName::教程关);
    startUpScreens->openTutorial();
    AudioManager::Instance()->StopMusic();
    SceneLoadingPanel::Show(&EnterTutorialBattle, true);
}

} // namespace holdout

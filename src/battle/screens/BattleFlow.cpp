/*
 * Clears the battle's panels away and decides when time may run again. Leaving stops the music and
 * passes GoHome to the loading overlay; GoHome closes the panels, restores time, loads the home
 * scene and opens its panel, in that order.
 */
#include "battle/screens/BattleFlow.h"

#include "battle/screens/GamePanel.h"
#include "battle/screens/LevelCompletePanel.h"
#include "battle/screens/LevelFailedPanel.h"
#include "battle/screens/OneOutOfThreePanel.h"
#include "battle/screens/PackPanel.h"
#include "battle/screens/PausePanel.h"
#include "engine/scene/Scenes.h"
#include "services/AudioManager.h"
#include "ui/SceneLoadingPanel.h"

namespace holdout::BattleFlow {
namespace {

/// A panel that was closed from under another is still on the stack, so the stack is unwound as well.
template <class... Panels>
void Dismiss() {
    UIManager& ui = *UIManager::Instance();
    // A reference, so the loop sees the stack shrink with each ClosePanel. It stops at the first
    // panel on top that is not among those named.
    const UIManager::PanelList& stack = ui.ActivePanelStack();
    while (!stack.empty() && (dynamic_cast<Panels*>(stack.back().Get()) || ...)) ui.ClosePanel();
    Close<Panels...>();
}

void GoHome() {
    Dismiss<OneOutOfThreePanel, PackPanel, PausePanel, LevelCompletePanel, LevelFailedPanel, GamePanel>();
    // Time may still stand at 0 from a panel that was just closed.
    Time::SetScale(1);
    Scenes::Load("Home");
    UIManager::Instance()->OpenHomePanel();
    AudioManager::Instance()->PlayMusic(AudioKey::游戏主页BGM, true);
}

} // namespace

bool IsHeld() {
    return IsOpen<OneOutOfThreePanel>() || IsOpen<PackPanel>() || IsOpen<PausePanel>() ||
           IsOpen<LevelCompletePanel>() || IsOpen<LevelFailedPanel>();
}

void Resume() {
    // Closing the bag under a result screen, for example, leaves time stopped.
    if (!IsHeld()) Time::SetScale(1);
}

void CloseInterruptions() { Close<OneOutOfThreePanel, PackPanel, PausePanel>(); }

void LeaveForHome() {
    AudioManager::Instance()->StopMusic();
    SceneLoadingPanel::Show(&GoHome, true);
}

} // namespace holdout::BattleFlow

/*
 * Adds the popup's own behaviour to the shared sound settings: button animations, the opening
 * animation, and a click sound that closing plays as well.
 */
#include "meta/home/SettingPanel.h"

#include "services/AudioManager.h"
#include "ui/ButtonScaleAnimator.h"
#include "ui/UIManager.h"
#include "ui/UIShowPopupAnimator.h"

namespace holdout {

void SettingPanel::OnCreate() { ButtonScaleAnimator::AttachEventTriggers(animationButtons); }

void SettingPanel::OnPanelOpened() {
    SoundSettingsPanel::OnPanelOpened();
    UIShowPopupAnimator::PlayOpen(body);
    // Runs at each opening, not once in `OnCreate`.
    InitializeSettings();
}

void SettingPanel::OnControlTapped() { AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效); }

void SettingPanel::OnClickClose() {
    OnControlTapped();
    UIManager::Instance()->ClosePanel();
}

} // namespace holdout

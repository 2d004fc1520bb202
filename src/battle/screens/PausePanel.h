#pragma once

#include "ui/SoundSettingsPanel.h"

namespace holdout {

/// Shows the sound settings and the bonuses taken so far, and resumes or abandons the battle.
class PausePanel final : public SoundSettingsPanel {
public:
    static constexpr float kCardScale = 0.9f;

    const Template* oneOutOfThreePrefab = nullptr;
    Ref<Object> oneOutThreeBGRoot; ///< the parent of the cards

    void OnClickResume();
    void OnClickClose() { OnClickResume(); }
    /// Keeps the round reached, but none of the loot.
    void OnClickExit();

    void OnPanelOpened() override;
    void OnPanelClosed() override;

    static void RegisterTemplate();

private:
    void ShowTakenBonuses();
};

} // namespace holdout

#pragma once

#include "engine/gui/Image.h"
#include "ui/SoundSettingsPanel.h"

#include <vector>

namespace holdout {

/// The home screen's popup for the music, sound and vibration settings.
class SettingPanel final : public SoundSettingsPanel {
public:
    Ref<Object> body;
    std::vector<Ref<Image>> animationButtons;

    void OnClickClose();

    void OnCreate() override;
    void OnPanelOpened() override;

    static void RegisterTemplate();

private:
    void OnControlTapped() override;
};

} // namespace holdout

#pragma once

#include "battle/screens/ResultPanel.h"

namespace holdout {

/// The defeat screen. Opening it pays the loot gathered so far; it offers one revive a battle.
class LevelFailedPanel final : public ResultPanel {
public:
    LevelFailedPanel() : ResultPanel("kaishi", "Xunhuan") {}

    Ref<Button> reviveButton;

    void OnClickRevive();

    void OnPanelOpened() override;

    static void RegisterTemplate();

private:
    void Revive();
    void OnRewardDoubled() override;
};

} // namespace holdout

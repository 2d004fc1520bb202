#pragma once

#include "battle/screens/ResultPanel.h"

namespace holdout {

/// The victory screen. Opening it pays the level's reward and marks the level as cleared.
class LevelCompletePanel final : public ResultPanel {
public:
    LevelCompletePanel() : ResultPanel("chushi", "xunhuan") {}

    void OnPanelOpened() override;

    static void RegisterTemplate();

private:
    static void RecordLevelCompletion();
};

} // namespace holdout

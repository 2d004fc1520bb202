#pragma once

#include "engine/gui/Text.h"
#include "framework/Engine.h"

#include <vector>

namespace holdout {

struct TreasureBoxData;

/// The table of each quality's odds in the two treasure boxes.
class ChestTip final : public Component {
public:
    Ref<Text> boxLevel;
    std::vector<Ref<Text>> normalChest, rareChest; ///< Green to Red.

    void ShowTip(int level);
    void UpdateProbabilities(const TreasureBoxData& normalData, const TreasureBoxData& rareData);

    /// Lays the tip out over the whole of `parent`, inactive.
    static ChestTip& Build(Object& parent, const Action& onClose);
};

} // namespace holdout

/*
 * Fills in the chest odds by turning each box's five quality weights into percentages of their
 * sum.
 */
#include "meta/shop/ChestTip.h"

#include "data/RewardTables.h"

#include <array>
#include <numeric>

namespace holdout {
namespace {

void ShowOdds(const std::vector<Ref<Text>>& texts, const TreasureBoxData& box) {
    const std::array weights{box.greenQuality, box.blueQuality, box.purpleQuality, box.goldQuality, box.redQuality};
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    // The weights run from green to red, as the texts do. The shorter of the two lists ends the
    // loop.
    for (std::size_t i = 0; i < std::min(texts.size(), weights.size()); ++i) {
        // Weights need not add up to 100: 30 out of 80 shows 37.50%. A sum below 1 shows 0.00%
        // throughout and avoids dividing by zero.
        texts[i]->Format("{:.2f}%", sum >= 1 ? 100.0 * weights[i] / sum : 0.0);
    }
}

} // namespace

void ChestTip::ShowTip(int level) { boxLevel->Format("等级{} 宝箱概率", level); }

void ChestTip::UpdateProbabilities(const TreasureBoxData& normalData, const TreasureBoxData& rareData) {
    ShowOdds(normalChest, normalData);
    ShowOdds(rareChest, rareData);
}

} // namespace holdout

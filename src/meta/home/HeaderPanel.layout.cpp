/*
 * Builds the header's three counters and hands their texts and icons to the HeaderPanel fields
 * that its update code writes to. The energy counter also gets a bar and a countdown.
 */
#include "meta/home/HeaderPanel.h"

#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

/// Column -1, 0 or 1.
Spot CounterSpot(float column) { return At({0.5f + column * 0.325f, 1}, {6, -50}, {212, 54}); }

// The columns put the counters at 0.175, 0.5 and 0.825 of the width.
void Build(Object& root, HeaderPanel& panel) {
    const IconText coin = Counter(root, "Coin", CounterSpot(-1), "icons/coin");
    panel.coinText = coin.text;
    panel.coinIcon = coin.icon;

    const IconText diamond = Counter(root, "Diamond", CounterSpot(0), "icons/diamond");
    panel.diamondText = diamond.text;
    panel.diamondIcon = diamond.icon;

    const IconText energy = Counter(root, "Energy", CounterSpot(1), "icons/energy");
    panel.energyText = energy.text;
    panel.energyIcon = energy.icon;
    panel.fillImage = Decal(energy.object, "Fill", Fill({38, 7, 7, 7}), Toned(Theme::kBar, Tone::Green));
    panel.fillImage->unitsPerPixel = 40.f / 28;
    // The counter's own parts were made earlier, so the bar has to be moved ahead of them.
    panel.fillImage->GetObject().SetSiblingIndex(0);
    panel.energyTimeText =
        Label(energy.object, "Countdown", At(Anchor::Bottom, {18, -15}, {140, 30}), "", Theme::kSmall);
}

} // namespace

void HeaderPanel::RegisterTemplate() { RegisterPanel<HeaderPanel>(CanvasLayer::Navigation, Build); }

} // namespace holdout

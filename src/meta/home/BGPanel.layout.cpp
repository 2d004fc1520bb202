#include "meta/home/BGPanel.h"

#include "ui/UIPanelAssets.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

constexpr Color kTop = Color::Hex(0x463a86), kBottom = Color::Hex(0x251d49);
/// The gradient is made of plain strips, which a software renderer fills much faster than a picture.
constexpr int kStrips = 48;

void Build(Object& root, BGPanel& panel) {
    for (int i = 0; i < kStrips; ++i) {
        const float from = static_cast<float>(i) / kStrips, to = static_cast<float>(i + 1) / kStrips;
        Decal(root, "Strip", {.anchorMin = {0, from}, .anchorMax = {1, to}}, {}, Lerp(kBottom, kTop, from));
    }
    panel.skullImage = Decal(root, "Skulls", Fill(), "ui/skull_pattern");
    panel.skullImage->mode = Image::Mode::Tiled;
    panel.direction = BGPanel::MoveDirection::DownLeft;
}

} // namespace

void BGPanel::RegisterTemplate() { RegisterPanel<BGPanel>(CanvasLayer::Background, Build); }

} // namespace holdout

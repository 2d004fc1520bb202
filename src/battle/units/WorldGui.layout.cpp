/*
 * Builds world-space health bars and number labels in code, for use on objects that other code
 * supplies.
 */
#include "battle/units/WorldGui.h"

#include "ui/kit/Theme.h"

namespace holdout::WorldGui {

Image& DressHealthBar(Object& bar, float width, std::string_view fillSprite) {
    constexpr float kHeight = 15, kRim = 3, kPointsPerPixel = 0.33f;
    bar.SetLocalScale(kUnitsPerPoint);
    bar.SetSize({width, kHeight});
    auto& track = bar.Add<Image>(Sprite::Get(Theme::kFlat));
    track.color = Theme::kInk;
    // The fill is inset by the rim on every side: a bar 64 wide and 15 high leaves it 58 by 9, and
    // the track shows around it as a border.
    auto& fill = bar.AddChild("Fill").Stretch(Insets::All(kRim)).Add<Image>(Sprite::Get(fillSprite));
    track.unitsPerPixel = fill.unitsPerPixel = kPointsPerPixel;
    return fill;
}

Text& AddNumber(Object& object, float size) {
    auto& text = object.Add<Text>("", size);
    text.outlineColor = Theme::kInk;
    text.outlineWidth = size * Theme::kSmall.outline;
    return text;
}

} // namespace holdout::WorldGui

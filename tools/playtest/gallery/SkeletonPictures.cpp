/*
 * Draws a contact sheet for each skeleton that has animations and whose picture the album wants.
 * The window is resized to fit the grid, the sheet is laid over the running game, photographed at
 * once and destroyed before the next one. The old screen size is put back at the end, since later
 * chapters share the window.
 */
#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "playtest/driver/Hands.h"
#include "playtest/gallery/Pictures.h"

namespace holdout::playtest {
namespace {

constexpr int kMoments = 6;
constexpr Vec2i kCell{240, 240};
constexpr float kCaption = 24;

void AddMoment(Object& cell, const SkeletonData& data, const SkeletonData::Animation& animation, int moment) {
    // The box holds at least -80 to 80 both ways, so a tiny skeleton is not blown up to fill its
    // cell.
    const Rect reach = data.bounds.Including({-80, -80}).Including({80, 80});
    // The longer side fits the cell less its caption: a reach of 160 gives (240 - 24) / 160 =
    // 1.35.
    const float scale = (kCell.y - kCaption) / std::max(reach.Size().x, reach.Size().y);
    Object& stand = cell.AddChild("Figure").Place(Anchor::Center, -reach.Center() * scale - Vec2(0, kCaption / 2));
    stand.SetLocalScale(scale);
    auto& figure = stand.Add<SkeletonGraphic>(&data);
    figure.timeScale = 0;
    // With the time scale at 0 the pose stays where it is set. The six moments lie at 0.3/6 to
    // 5.3/6 of the duration, so neither the very first nor the very last pose is shown.
    figure.Play(animation.name).time = animation.duration * (static_cast<float>(moment) + 0.3f) / kMoments;
}

/// A row for each animation, a column for each moment of it.
void BuildSheet(Object& sheet, const SkeletonData& data) {
    sheet.Add<Canvas>().sortingOrder = std::numeric_limits<int>::max();
    sheet.AddChild("Ground").Stretch().Add<Image>().color = Color::Hex(0x7fa85a);
    Object& page = sheet.AddChild("Page").Place(Anchor::TopLeft, Vec2(0));
    // Undoes the screen's scale, so that a cell of 240 units covers 240 pixels.
    page.SetLocalScale(1 / Screen::Scale());
    float top = 0;
    for (const auto& animation : data.animations) {
        for (int moment = 0; moment < kMoments; ++moment) {
            const Vec2 center{(static_cast<float>(moment) + 0.5f) * kCell.x, top - kCell.y / 2.f};
            AddMoment(page.AddChild("Cell").Place(Anchor::Center, center, kCell), data, animation, moment);
        }
        Object& caption = page.AddChild("Caption").Place(Anchor::Center, {8, top - kCaption / 2});
        caption.Add<Text>(animation.name, 20).alignment = Anchor::Left;
        top -= kCell.y;
    }
}

} // namespace

void ShootSkeletons(Album& album) {
    const Vec2i screen = Screen::Size();
    for (const std::string& name : SkeletonData::Names()) {
        std::string picture = "skeleton-" + name;
        std::ranges::replace(picture, '/', '-');
        const SkeletonData* data = SkeletonData::Get(name);
        if (!data || data->animations.empty() || !album.Wants(picture)) continue;
        // Six columns and a row per animation: three animations make 1440x720.
        Screen::SetSize(kCell * Vec2i(kMoments, data->animations.size()));
        Object& sheet = Object::Create("Sheet", nullptr, [&](Object& root) { BuildSheet(root, *data); });
        album.SnapNow(picture);
        sheet.DestroyNow();
    }
    Screen::SetSize(screen);
}

} // namespace holdout::playtest

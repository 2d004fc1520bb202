// The widgets from which every panel is laid out (docs/ui.md). Each call makes a named child of `parent` at a spot.
// What it returns is for the builder to wire up on the spot; keep the parts only as `Ref`s.
#pragma once

#include "engine/gui/Gui.h"
#include "ui/kit/Theme.h"

#include <string>
#include <string_view>

namespace holdout::Kit {

// ---- Spots. The pivot is always the centre, and y points up.

struct Spot {
    Vec2 anchorMin = Anchor::Center, anchorMax = Anchor::Center;
    Vec2 offset{0}, sizeDelta{0};
};

/// Its centre is `offset` from an `Anchor` of the parent.
constexpr Spot At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, offset, size}; }
/// Its centre is `offset` from the parent's.
constexpr Spot At(Vec2 offset, Vec2 size) { return At(Anchor::Center, offset, size); }
/// Centred, or wherever the parent's layout puts it.
constexpr Spot Sized(Vec2 size) { return At(Vec2(0), size); }
/// The whole parent, but for the insets.
constexpr Spot Fill(Insets in = {}) {
    const Vec2 offset((in.left - in.right) / 2, (in.bottom - in.top) / 2);
    return {Vec2(0), Vec2(1), offset, Vec2(-in.left - in.right, -in.top - in.bottom)};
}
/// As wide as the parent but for a margin each side, its centre `y` above `Anchor::Top`, `Center` or `Bottom`.
constexpr Spot Band(Vec2 anchor, float y, float height, float margin = 0) {
    return {Vec2(0, anchor.y), Vec2(1, anchor.y), Vec2(0, y), Vec2(-2 * margin, height)};
}

// ---- Pictures and text. An empty sprite name means none yet.

/// The name of a family's picture in a tone: `Toned(Theme::kSlab, Tone::Gold)`.
std::string Toned(std::string_view family, Tone tone);

Object& Node(Object& parent, std::string name, Spot spot = Fill());
/// A nine-slice or stretched picture that stops taps.
Image& Plate(Object& parent, std::string name, Spot spot, std::string_view sprite);
/// The same, but taps pass through.
Image& Decal(Object& parent, std::string name, Spot spot, std::string_view sprite, Color color = kWhite);
/// Keeps its shape inside the spot, or has its native size when the spot has none. Taps pass through.
Image& Picture(Object& parent, std::string name, Spot spot, std::string_view sprite = {});
/// Shrinks to fit the spot.
Text& Label(Object& parent, std::string name, Spot spot, std::string_view text, TextStyle style = Theme::kLabel);
/// Loops `animation`, if one is given.
SkeletonGraphic& Skeleton(Object& parent, std::string name, Spot spot, std::string_view skeleton,
                          std::string_view animation = {});
/// On a corner of the parent, its object inactive at first.
SkeletonGraphic& RedDot(Object& parent, Vec2 corner = Anchor::TopRight, Vec2 offset = {-8, -8});

struct IconText {
    Object& object;
    Image& icon;
    Text& text;
};
/// An icon as high as the spot and a text, centred together however long the text gets.
IconText Amount(Object& parent, std::string name, Spot spot, std::string_view icon, std::string_view text,
                TextStyle style = Theme::kLabel);
/// A dark pill with an icon over its left end. About 200 x 54.
IconText Counter(Object& parent, std::string name, Spot spot, std::string_view icon, std::string_view text = "0");

struct BarParts {
    Object& object;
    Image& track;
    Image& fill;
    Text& text;
};
/// Set `fill.fillAmount`. 30 or more high when it has a text.
BarParts Bar(Object& parent, std::string name, Spot spot, Tone tone = Tone::Green, std::string_view text = {});

/// A title on a ribbon, 100 high.
Text& Ribbon(Object& parent, std::string name, Spot spot, std::string_view title, Tone tone = Tone::Red);

struct CardParts {
    Image& bg;
    Image& head;
    Image& picture; ///< Alone in a parent that can be scaled to suit pictures of native size.
    Image& typeIcon;
    Text& name;
    Text& level;
    BarParts bar;
    Object& lock; ///< Inactive at first.
    Image& lockIcon;
};
/// Makes `card` itself a gun or tower card of `Theme::kCardSize`.
CardParts DressCard(Object& card, Tone tone = Tone::Grey);

// ---- Controls. Name each after its handler without "OnClick".

struct SlabLook {
    Tone tone = Tone::Gold;
    std::string_view label;
    std::string_view icon; ///< Before the label, or alone.
    /// A second line, when there is a `price`; the only line when there is no label.
    std::string_view priceIcon, price;
    bool pressEffect = true;
};
struct ButtonParts {
    Object& object;
    Button& button;
    Image& face;
    // Null when the button has none.
    Text* label = nullptr;
    Image* icon = nullptr;
    Text* price = nullptr;
    Image* priceIcon = nullptr;
};
/// The text button; grey while not interactable. 72 to 92 high, 120 with a label and a price.
ButtonParts Slab(Object& parent, std::string name, Spot spot, const SlabLook& look, Action onClick);
/// A square slab with an icon, and the label, if any, as a caption over its lower edge. About 92.
ButtonParts IconButton(Object& parent, std::string name, Spot spot, const SlabLook& look, Action onClick);
/// A bare picture that keeps its shape: an arrow, a chest.
ButtonParts PictureButton(Object& parent, std::string name, Spot spot, std::string_view sprite, Action onClick);
/// The round red one, named "Close".
ButtonParts CloseButton(Object& parent, Vec2 anchor, Vec2 offset, Action onClick);
/// Makes any object, and all below it, a button without look or press effect.
Button& Clickable(Object& object, Action onClick);
/// About 220 x 80.
ButtonParts Tab(Object& parent, std::string name, Spot spot, std::string_view label, bool selected, Action onClick);
void ShowTab(Image& face, Text& label, bool selected);
/// About 120 x 72.
Toggle& Switch(Object& parent, std::string name, Spot spot);
/// The spot is the touch area, 72 high.
Slider& SliderBar(Object& parent, std::string name, Spot spot, Tone tone = Tone::Green);

// ---- Containers. Give their children `Sized` spots.

LineLayout& Row(Object& parent, std::string name, Spot spot, float spacing);
LineLayout& Column(Object& parent, std::string name, Spot spot, float spacing);
GridLayout& Grid(Object& parent, std::string name, Spot spot, int columns, Vec2 cell, Vec2 spacing);

struct ScrollParts {
    ScrollView& view;
    Object& content; ///< The parent of the items.
    Layout& layout;
};
ScrollParts ScrollList(Object& parent, std::string name, Spot spot, float spacing);
ScrollParts ScrollGrid(Object& parent, std::string name, Spot spot, int columns, Vec2 cell, Vec2 spacing);

/// Dims the whole screen and swallows its taps.
Image& Backdrop(Object& root);

struct PopupLook {
    std::string_view title;
    Vec2 size{660, 720}; ///< Of the frame: at most 700 x 1180.
    /// Room on the frame below the inset, for buttons. 130 suits one row.
    float footer = 0;
    Tone ribbon = Tone::Red;
};
struct PopupParts {
    Object& body;    ///< All but the backdrop, with a canvas group: what `UIShowPopupAnimator::PlayOpen` takes.
    Object& content; ///< The cream inset: 48 narrower than the frame, and 104 and the footer lower.
    Object& footer;
    Text& title;
    Image* close; ///< The close button's face.
};
/// A backdrop, and a frame with a ribbon, an inset and, when there is an `onClose`, a close button.
PopupParts Popup(Object& root, const PopupLook& look, Action onClose);

} // namespace holdout::Kit

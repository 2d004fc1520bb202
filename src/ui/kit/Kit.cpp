/*
 * Makes the kit's basic pieces: placed nodes, images, labels, skeletons, and the bars, ribbons and
 * cards composed of them. Node turns a Spot into a child object, Plate, Label and Skeleton add a
 * component to it, and Decal and Picture refine Plate step by step. The composed widgets first
 * place their outer object and then read its height, from which they scale insets, text and slice
 * borders. A spot must therefore give its real height when the widget is built.
 */
#include "ui/kit/Kit.h"

#include <array>

namespace holdout::Kit {

std::string Toned(std::string_view family, Tone tone) {
    // Indexed by the value of Tone, so the names must keep the enum's order: Toned("ui/slab",
    // Tone::Gold) takes entry 4 and gives "ui/slab_gold". A tone past the end makes at() throw.
    // Whether the family has such a picture is not checked here.
    constexpr std::array kNames{"grey", "green", "blue", "purple", "gold", "red", "indigo"};
    return fmt::format("{}_{}", family, kNames.at(static_cast<std::size_t>(tone)));
}

Object& Node(Object& parent, std::string name, Spot spot) {
    Object& node = parent.AddChild(std::move(name));
    node.SetAnchors(spot.anchorMin, spot.anchorMax);
    node.SetAnchoredPosition(spot.offset);
    // The delta is added to the span between the anchors. Fill with 10 left and 20 right in a
    // parent 200 wide gives an offset of -5 and a delta of -30: 170 wide, 10 from the left edge.
    node.SetSizeDelta(spot.sizeDelta);
    return node;
}

Image& Plate(Object& parent, std::string name, Spot spot, std::string_view sprite) {
    // An empty name skips the lookup, so a builder can make the image now and give it a sprite
    // later.
    return Node(parent, std::move(name), spot).Add<Image>(sprite.empty() ? nullptr : Sprite::Get(sprite));
}

Image& Decal(Object& parent, std::string name, Spot spot, std::string_view sprite, Color color) {
    Image& image = Plate(parent, std::move(name), spot, sprite);
    image.catchesInput = false;
    image.color = color;
    return image;
}

Image& Picture(Object& parent, std::string name, Spot spot, std::string_view sprite) {
    Image& image = Decal(parent, std::move(name), spot, sprite);
    image.mode = Image::Mode::Simple;
    image.preserveAspect = true;
    // A plain Fill() has a zero delta too, but its anchors differ, and that is what keeps it
    // stretched over the parent.
    if (spot.anchorMin == spot.anchorMax && spot.sizeDelta == Vec2(0)) image.SetNativeSize();
    return image;
}

Text& Label(Object& parent, std::string name, Spot spot, std::string_view text, TextStyle style) {
    Text& label = Node(parent, std::move(name), spot).Add<Text>(text, style.size);
    label.minSize = Theme::kSmallestText;
    label.color = style.color;
    label.outlineColor = Theme::kInk;
    // The outline is a fraction of the size: kLabel at 30 gets 3. It follows the style's size,
    // also when the text shrinks.
    label.outlineWidth = style.outline * style.size;
    label.alignment = style.alignment;
    label.wrap = style.wrap;
    return label;
}

SkeletonGraphic& Skeleton(Object& parent, std::string name, Spot spot, std::string_view skeleton,
                          std::string_view animation) {
    const SkeletonData* data = skeleton.empty() ? nullptr : SkeletonData::Get(skeleton);
    auto& graphic = Node(parent, std::move(name), spot).Add<SkeletonGraphic>(data);
    // Without data there is nothing to play, so an empty skeleton name ignores the animation.
    if (data && !animation.empty()) graphic.Play(animation, true);
    return graphic;
}

SkeletonGraphic& RedDot(Object& parent, Vec2 corner, Vec2 offset) {
    SkeletonGraphic& dot = Skeleton(parent, "RedDot", At(corner, offset, {32, 32}), Theme::kRedDot, Theme::kIdle);
    dot.GetObject().SetActive(false);
    return dot;
}

IconText Amount(Object& parent, std::string name, Spot spot, std::string_view icon, std::string_view text,
                TextStyle style) {
    Object& row = Row(parent, std::move(name), spot, 6).GetObject();
    const float height = row.Size().y;
    Image& picture = Picture(row, "Icon", Sized(Vec2(height)), icon);
    picture.GetObject().SetActive(!icon.empty());
    // The width starts at 0 and FitWidth sets it from the text. The box is at least as high as the
    // font size, even in a lower row.
    Text& label = Label(row, "Text", Sized({0, std::max(height, style.size)}), text, style);
    label.FitWidth();
    return {row, picture, label};
}

IconText Counter(Object& parent, std::string name, Spot spot, std::string_view icon, std::string_view text) {
    Object& pill = Decal(parent, std::move(name), spot, Theme::kPill).GetObject();
    const float height = pill.Size().y;
    // At a height of 54 the icon is 64.8 wide and centred 16.2 from the left end, so it reaches
    // 48.6 into the pill; the text starts at 51.3.
    Text& label = Label(pill, "Text", Fill({.left = height * 0.95f, .right = 14}), text);
    Image& picture = Picture(pill, "Icon", At(Anchor::Left, {height * 0.3f, 0}, Vec2(height * 1.2f)), icon);
    return {pill, picture, label};
}

BarParts Bar(Object& parent, std::string name, Spot spot, Tone tone, std::string_view text) {
    Image& track = Decal(parent, std::move(name), spot, Theme::kTrack);
    Object& bar = track.GetObject();
    // Both pictures scale with the height, so that the ends stay half circles.
    const float height = bar.Size().y;
    // A bar 36 high has scale 1 and a fill inset of 4; at 72 both double.
    const float scale = height / 36;
    Image& fill = Decal(bar, "Fill", Fill(Insets::All(4 * scale)), Toned(Theme::kBar, tone));
    track.unitsPerPixel = fill.unitsPerPixel = scale;
    // Capped at 30 and kept from going below 20: a bar 32 high gets 23.04, one 52 high gets 30.
    const float textSize = std::clamp(height * 0.72f, Theme::kSmallestText, Theme::kLabel.size);
    return {bar, track, fill, Label(bar, "Text", Fill({.left = 6, .right = 6}), text, Theme::kSmall.Size(textSize))};
}

Text& Ribbon(Object& parent, std::string name, Spot spot, std::string_view title, Tone tone) {
    Image& ribbon = Decal(parent, std::move(name), spot, Toned(Theme::kRibbon, tone));
    const float scale = ribbon.GetObject().Size().y / 100;
    ribbon.unitsPerPixel = scale;
    // Keeps the title off the ribbon's ends and lower edge. At 100 high the bottom inset of 14
    // lifts its centre by 7. The caller gets the title; the ribbon is its parent.
    const Spot face = Fill({.left = 60 * scale, .right = 60 * scale, .bottom = 14 * scale});
    return Label(ribbon.GetObject(), "Title", face, title, Theme::kTitle.Size(Theme::kTitle.size * scale));
}

CardParts DressCard(Object& card, Tone tone) {
    // Comes first, since the children are anchored to the card's edges.
    card.SetSize(Theme::kCardSize);
    Image& bg = Plate(card, "Bg", Fill(), Toned(Theme::kCard, tone));
    Image& head = Decal(card, "Head", Band(Anchor::Top, -25, 40, 5), Toned(Theme::kCardHead, tone));
    Text& name = Label(head.GetObject(), "Name", Fill({.left = 6, .right = 6}), "", Theme::kSmall.Size(25));
    // Stage has no size of its own, so scaling it scales the picture about its centre.
    Image& picture = Picture(Node(card, "Stage", At({0, 2}, Vec2(0))), "Picture", Sized({140, 110}));
    Image& typeIcon = Picture(Node(card, "Badge", At(Anchor::Right, {-29, -42}, Vec2(0))), "Type", Sized(Vec2(40)));
    Text& level = Label(card, "Level", At({-22, -48}, {96, 28}), "", Theme::kSmall.Left());
    const BarParts bar = Bar(card, "Fragments", Band(Anchor::Bottom, 27, 32, 12));

    // Made last and spread over the card, so one SetActive shows or hides the whole lock.
    Object& lock = Node(card, "Lock");
    Image& lockIcon = Picture(lock, "LockIcon", At({0, 4}, Vec2(60)), Theme::kLock);
    lock.SetActive(false);
    return {bg, head, picture, typeIcon, name, level, bar, lock, lockIcon};
}

} // namespace holdout::Kit

/*
 * Builds the kit's tappable widgets: slabs, icon and picture buttons, tabs, switches and sliders.
 * A button starts as a face image; MakeButton puts the Button on it and hands back ButtonParts,
 * and the builder then hangs captions, icons or prices on the face and fills in the matching
 * pointers. Slab and IconButton measure the face before they size what goes on it, so the face has
 * to stand at its spot first. Switch and SliderBar borrow Bar for their looks and start at off and
 * zero.
 */
#include "ui/kit/Kit.h"
#include "ui/ButtonScaleAnimator.h"

namespace holdout::Kit {
namespace {

/// The height of a slab's darker lower edge. What is on the face sits half of it above the centre.
constexpr float kLip = 9;

// The Button goes on the face's own object, so object, button and face in the result all belong to
// one object. The other pointers stay null for the caller to fill.
ButtonParts MakeButton(Image& face, Action onClick, bool pressEffect) {
    Button& button = Clickable(face.GetObject(), std::move(onClick));
    button.face = face;
    if (pressEffect) ButtonScaleAnimator::AttachEventTrigger(&face);
    return {face.GetObject(), button, face};
}

ButtonParts BareSlab(Object& parent, std::string name, Spot spot, const SlabLook& look, Action onClick) {
    Image& face = Plate(parent, std::move(name), spot, Toned(Theme::kSlab, look.tone));
    ButtonParts parts = MakeButton(face, std::move(onClick), look.pressEffect);
    // Disabling swaps the whole picture, whatever the tone. A slab that is grey already changes by
    // the tint alone.
    parts.button.disabledSprite = Sprite::Get(Toned(Theme::kSlab, Tone::Grey));
    parts.button.disabledTint = Theme::kDisabledSlab;
    return parts;
}

// Sets parts.label on both paths, even for an empty label, which Tab relies on; parts.icon stays
// null unless the look names an icon. The line is a quarter higher than its text: size 32 gets 40.
void AddCaption(ButtonParts& parts, const SlabLook& look, float y, float size) {
    const Spot line = Band(Anchor::Center, y, size * 1.25f, 14);
    if (look.icon.empty()) {
        parts.label = &Label(parts.object, "Label", line, look.label, Theme::kLabel.Size(size));
        return;
    }
    const IconText row = Amount(parts.object, "Label", line, look.icon, look.label, Theme::kLabel.Size(size));
    // An icon without a label leaves this text inactive but still in parts.label, so setting a
    // text later also takes activating its object.
    row.text.GetObject().SetActive(!look.label.empty());
    parts.label = &row.text;
    parts.icon = &row.icon;
}

// Goes through Amount even without a priceIcon, so parts.priceIcon then points at an inactive
// picture and is not null.
void AddPrice(ButtonParts& parts, const SlabLook& look, float y, float size) {
    const Spot line = Band(Anchor::Center, y, size * 1.25f, 14);
    const IconText row = Amount(parts.object, "Price", line, look.priceIcon, look.price, Theme::kLabel.Size(size));
    parts.price = &row.text;
    parts.priceIcon = &row.icon;
}

Object& SwitchSide(Object& parent, bool on) {
    const BarParts side = Bar(parent, on ? "On" : "Off", Band(Anchor::Center, 0, 52), on ? Tone::Green : Tone::Grey);
    // Mirrors the two sides. On puts the knob's centre 26 inside the right end and the text 22
    // left of the middle; off does the reverse. The knob is 58 wide, so it sticks out 3 past the
    // end.
    const float towardsKnob = on ? 1 : -1;
    side.text.SetText(on ? "开" : "关");
    side.text.GetObject().SetAnchoredPosition({-22 * towardsKnob, 1});
    Picture(side.object, "Knob", At(on ? Anchor::Right : Anchor::Left, {-26 * towardsKnob, 0}, Vec2(58)), Theme::kKnob);
    return side.object;
}

} // namespace

Button& Clickable(Object& object, Action onClick) {
    Button& button = object.Add<Button>();
    // An empty action adds no handler; the caller can still add one to the returned button.
    if (onClick) button.onClick.Add(std::move(onClick));
    return button;
}

ButtonParts Slab(Object& parent, std::string name, Spot spot, const SlabLook& look, Action onClick) {
    ButtonParts parts = BareSlab(parent, std::move(name), spot, look, std::move(onClick));
    const float height = parts.object.Size().y;
    const float middle = kLip / 2 - 1;
    // The text takes 44% of the height up to the title's 46: a slab 80 high gets 35.2. This is
    // worked out once, so a later resize does not change it.
    const float lineSize = std::min(height * 0.44f, Theme::kTitle.size);
    if (look.price.empty()) {
        AddCaption(parts, look, middle, lineSize);
    } else if (look.label.empty() && look.icon.empty()) {
        AddPrice(parts, look, middle, lineSize);
    } else {
        // At a height of 120 the caption is 39.6 high at 21.5 above the centre, and the price 28.8
        // high at 20.5 below it.
        AddCaption(parts, look, middle + height * 0.15f, height * 0.33f);
        AddPrice(parts, look, middle - height * 0.2f, height * 0.24f);
    }
    return parts;
}

ButtonParts IconButton(Object& parent, std::string name, Spot spot, const SlabLook& look, Action onClick) {
    ButtonParts parts = BareSlab(parent, std::move(name), spot, look, std::move(onClick));
    const Vec2 size = parts.object.Size();
    parts.icon = &Picture(parts.object, "Icon", At({0, kLip / 2}, size * 0.66f), look.icon);
    if (!look.label.empty()) {
        // The negative margin makes the caption 32 wider than the button, and its centre lies on
        // the lower edge, so half of it hangs below.
        const Spot caption = Band(Anchor::Bottom, 0, 32, -16);
        parts.label = &Label(parts.object, "Label", caption, look.label, Theme::kSmall.Size(25));
    }
    return parts;
}

ButtonParts PictureButton(Object& parent, std::string name, Spot spot, std::string_view sprite, Action onClick) {
    return MakeButton(Picture(parent, std::move(name), spot, sprite), std::move(onClick), true);
}

ButtonParts CloseButton(Object& parent, Vec2 anchor, Vec2 offset, Action onClick) {
    const Spot spot = At(anchor, offset, Vec2(76));
    ButtonParts parts = PictureButton(parent, "Close", spot, Toned(Theme::kRound, Tone::Red), std::move(onClick));
    parts.icon = &Picture(parts.object, "Icon", At({0, 2}, Vec2(42)), Theme::kCloseMark);
    return parts;
}

ButtonParts Tab(Object& parent, std::string name, Spot spot, std::string_view label, bool selected, Action onClick) {
    // The plate starts without a sprite because ShowTab below picks one.
    ButtonParts parts = MakeButton(Plate(parent, std::move(name), spot, {}), std::move(onClick), false);
    AddCaption(parts, {.label = label}, kLip / 2 - 1, 32);
    ShowTab(parts.face, *parts.label, selected);
    return parts;
}

// Sets both the sprite and the text colour for either state, so a tab bar can call it again on any
// tab without undoing anything first.
void ShowTab(Image& face, Text& label, bool selected) {
    face.sprite = Sprite::Get(selected ? Theme::kTabOn : Theme::kTabOff);
    label.color = selected ? kWhite : Theme::kLavender;
}

Toggle& Switch(Object& parent, std::string name, Spot spot) {
    Object& object = Node(parent, std::move(name), spot);
    Toggle& toggle = object.Add<Toggle>();
    toggle.onLook = SwitchSide(object, true);
    toggle.offLook = SwitchSide(object, false);
    // Comes after both looks are assigned, so that the toggle has them when its state is set.
    toggle.SetOnSilently(false);
    return toggle;
}

Slider& SliderBar(Object& parent, std::string name, Spot spot, Tone tone) {
    Object& object = Node(parent, std::move(name), spot);
    Slider& slider = object.Add<Slider>();
    // Only the bar's fill is kept. The margin of -8 makes the track 16 wider than the touch area.
    slider.fill = Bar(object, "Track", Band(Anchor::Center, 0, 32, -8), tone).fill;
    Image& knob = Plate(object, "Knob", Sized(Vec2(56)), Theme::kKnob);
    slider.handle = knob.GetObject();
    slider.SetValueSilently(0);
    return slider;
}

} // namespace holdout::Kit

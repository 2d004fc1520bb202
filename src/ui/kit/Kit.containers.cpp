/*
 * Assembles the kit's containers: rows, columns and grids, scrolling versions of them, and the
 * popup frame. The scrolling ones create a window, put a layout inside it as "Content" and hand
 * both to Scroll, which joins them to a ScrollView. Popup returns its parts so that the caller can
 * fill the content and footer.
 */
#include "ui/kit/Kit.h"

namespace holdout::Kit {
namespace {

/// Keeps the first and last items, and what sticks out of them, clear of the window's edge.
constexpr float kScrollPadding = 12;
/// From a popup's frame to its inset.
constexpr Insets kPopupRim{24, 68, 24, 36};

ScrollParts Scroll(Object& window, Layout& layout) {
    Object& content = layout.GetObject();
    // Anchored along the window's top edge with its pivot there, the content follows the window's
    // width and grows downwards. This replaces the Fill placement the callers give it.
    content.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    content.SetPivot(Anchor::Top);
    layout.fitContent = true;
    layout.padding = Insets::All(kScrollPadding);

    ScrollView& view = window.Add<ScrollView>();
    view.content = content;
    return {view, content, layout};
}

} // namespace

LineLayout& Row(Object& parent, std::string name, Spot spot, float spacing) {
    return Node(parent, std::move(name), spot).Add<LineLayout>(Axis::Horizontal, spacing);
}

LineLayout& Column(Object& parent, std::string name, Spot spot, float spacing) {
    return Node(parent, std::move(name), spot).Add<LineLayout>(Axis::Vertical, spacing);
}

GridLayout& Grid(Object& parent, std::string name, Spot spot, int columns, Vec2 cell, Vec2 spacing) {
    return Node(parent, std::move(name), spot).Add<GridLayout>(columns, cell, spacing);
}

ScrollParts ScrollList(Object& parent, std::string name, Spot spot, float spacing) {
    Object& window = Node(parent, std::move(name), spot);
    return Scroll(window, Column(window, "Content", Fill(), spacing));
}

ScrollParts ScrollGrid(Object& parent, std::string name, Spot spot, int columns, Vec2 cell, Vec2 spacing) {
    Object& window = Node(parent, std::move(name), spot);
    return Scroll(window, Grid(window, "Content", Fill(), columns, cell, spacing));
}

Image& Backdrop(Object& root) {
    Image& backdrop = Plate(root, "Backdrop", Fill(), {});
    backdrop.color = Theme::kBackdrop;
    return backdrop;
}

PopupParts Popup(Object& root, const PopupLook& look, Action onClose) {
    Backdrop(root);
    Object& body = Plate(root, "Body", At({0, -14}, look.size), Theme::kFrame).GetObject();
    // UIShowPopupAnimator fades the body in only when it finds this group.
    body.Add<CanvasGroup>();

    Insets rim = kPopupRim;
    // The inset gives way to the footer: a footer of 100 raises the bottom rim from 36 to 136.
    rim.bottom += look.footer;
    Object& content = Plate(body, "Content", Fill(rim), Theme::kInset).GetObject();
    // The band's offset is to its middle, so a footer of 100 is centred at 78 and reaches from 28
    // to 128, 8 short of the inset.
    Object& footer = Node(body, "Footer", Band(Anchor::Bottom, 28 + look.footer / 2, look.footer, rim.left));
    // A popup 600 wide gets a ribbon of 450; from 650 upwards it stays at 500.
    const Vec2 ribbonSize(std::min(500.f, look.size.x - 150), 100);
    Text& title = Ribbon(body, "Ribbon", At(Anchor::Top, {0, -2}, ribbonSize), look.title, look.ribbon);
    // Without an `onClose` there is no button and `close` is null, so callers must check it.
    Image* close = onClose ? &CloseButton(body, Anchor::TopRight, {-26, -14}, std::move(onClose)).face : nullptr;
    return {body, content, footer, title, close};
}

} // namespace holdout::Kit

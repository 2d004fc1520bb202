/*
 * Builds a scrolling grid with a Shelf component on its view, and an icon and a hint under one
 * node, so that a single SetActive call shows or hides both.
 */
#include "battle/screens/Shelf.h"

namespace holdout {

GridLayout& Shelf::Build(Object& parent, Insets insets, const Look& look) {
    using namespace Kit;
    const ScrollParts scroll = ScrollGrid(parent, "Shelf", Fill(insets), look.columns, look.cell, look.spacing);
    Object& window = scroll.view.GetObject();
    auto& shelf = window.Add<Shelf>();
    shelf._view = scroll.view;
    // The note hangs on the view and not on the content, whose children OnLateUpdate counts: in
    // there it would pass for an item itself.
    shelf._emptyNote = Node(window, "Empty");
    Picture(*shelf._emptyNote, "Icon", At({0, 40}, Vec2(120)), look.emptyIcon).color = kWhite.WithAlpha(0.6f);
    Label(*shelf._emptyNote, "Text", Band(Anchor::Center, -56, 40), look.emptyText, Theme::kHint.Size(28));
    return *scroll.content.Get<GridLayout>();
}

} // namespace holdout

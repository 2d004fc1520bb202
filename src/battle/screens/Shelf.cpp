/*
 * Builds a scrolling grid, adds a Shelf component to its view to look after the scroll offset and
 * the empty label, and returns the layout that takes the items.
 */
#include "battle/screens/Shelf.h"

namespace holdout {

GridLayout& Shelf::Build(Object& parent, Insets insets, const Look& look) {
    using namespace Kit;
    const ScrollParts scroll = ScrollGrid(parent, "Shelf", Fill(insets), look.columns, look.cell, look.spacing);
    Object& window = scroll.view.GetObject();
    auto& shelf = window.Add<Shelf>();
    shelf._view = scroll.view;
    shelf._emptyNote = Label(window, "Empty", Fill(), look.emptyText, look.emptyStyle).GetObject();
    return *scroll.content.Get<GridLayout>();
}

} // namespace holdout

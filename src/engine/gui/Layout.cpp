/*
 * Keeps rows, columns and grids arranged by comparing a hash of each layout's inputs with the one
 * stored after its last arrangement. Layouts join a shared list while enabled, and ArrangeAll
 * repeats its passes over that list until none differs or the passes run out. An arrangement
 * measures the whole block first, has it placed within the padding, and then puts the children
 * down from its top left corner, with y pointing up.
 */
#include "engine/gui/Layout.h"

#include <ranges>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct LiveLayouts : std::vector<Layout*> {};

/// Each pass carries a change of size through one more level of nesting.
constexpr int kMostPasses = 8;

auto ActiveChildren(const Object& object) { return object.Children() | std::views::filter(&Object::ActiveSelf); }

} // namespace

void Layout::ArrangeAll() {
    bool changed = true;
    for (int pass = 0; changed && pass < kMostPasses; ++pass) {
        changed = false;
        // The list is walked directly, so Arrange must not enable or disable a layout.
        for (Layout* layout : Immortal<LiveLayouts>()) {
            if (layout->Fingerprint() == layout->_arranged) continue;
            layout->Arrange();
            // Hashed again because Arrange itself changes sizes and anchors; the value from before
            // it would look like another change in the next pass.
            layout->_arranged = layout->Fingerprint();
            changed = true;
        }
    }
}

void Layout::OnEnable() {
    Immortal<LiveLayouts>().push_back(this);
    // Forgets the old hash, so that changes made while disabled are picked up.
    _arranged = 0;
}

void Layout::OnDisable() { std::erase(Immortal<LiveLayouts>(), this); }

std::size_t Layout::Fingerprint() const {
    std::size_t hash = 1;
    const auto mix = [&](const Object& object) {
        // A new child may reuse the id of a destroyed one, but it has not been anchored by the layout yet.
        const Vec2 anchor = object.LocalPosition() - object.AnchoredPosition();
        // Moving a child shifts both positions alike and leaves their difference as it was, so
        // animation does not count as a change. Rounding hides float noise in it.
        for (float value : {object.Size().x, object.Size().y, std::round(anchor.x), std::round(anchor.y)}) {
            hash = hash * 1000003 ^ std::hash<float>()(value);
        }
        hash = hash * 1000003 ^ static_cast<std::size_t>(object.Id());
    };
    mix(GetObject());
    for (const Object* child : ActiveChildren(GetObject())) mix(*child);
    return hash;
}

Rect Layout::Room() const {
    const Rect area = GetObject().LocalRect();
    return {area.min + Vec2(padding.left, padding.bottom), area.max - Vec2(padding.right, padding.top)};
}

Vec2 Layout::PlaceBlock(Vec2 size, Axis growth) {
    if (fitContent) {
        Vec2 fitted = GetObject().Size();
        if (growth == Axis::Horizontal) fitted.x = size.x + padding.left + padding.right;
        if (growth == Axis::Vertical) fitted.y = size.y + padding.top + padding.bottom;
        GetObject().SetSize(fitted);
    }
    // Read after SetSize, since the room follows from the object's size. A 40 by 50 block in a 100
    // by 200 room at alignment (0.5, 0.5) starts 30 from the left, with its top 125 above the
    // room's bottom.
    const Rect room = Room();
    return room.min + (room.Size() - size) * alignment + Vec2(0, size.y);
}

void Layout::PlaceChild(Object& child, Vec2 topLeft) {
    // Taken before the anchors move, as the size may depend on them. With both anchors on one
    // point, the size delta is the size itself.
    const Vec2 size = child.Size();
    child.SetAnchors(Anchor::TopLeft, Anchor::TopLeft);
    child.SetSizeDelta(size);
    child.SetLocalPosition(topLeft + size * (child.Pivot() - Anchor::TopLeft));
}

void LineLayout::Arrange() {
    const int along = _axis == Axis::Horizontal ? 0 : 1, across = 1 - along;
    Vec2 block(0);
    for (const Object* child : ActiveChildren(GetObject())) {
        block[along] += child->Size()[along] + spacing;
        block[across] = std::max(block[across], child->Size()[across]);
    }
    // Takes off the gap after the last child: three of 40 with spacing 10 give 150 - 10 = 140.
    // Without children the clamp prevents a negative length.
    block[along] = std::max(0.f, block[along] - spacing);

    Vec2 pen = PlaceBlock(block, _axis);
    for (Object* child : ActiveChildren(GetObject())) {
        Vec2 shift = (block - child->Size()) * (alignment - Anchor::TopLeft);
        shift[along] = 0;
        PlaceChild(*child, pen + shift);
        pen[along] += (child->Size()[along] + spacing) * (_axis == Axis::Horizontal ? 1 : -1);
    }
}

void GridLayout::Arrange() {
    const int count = static_cast<int>(std::ranges::distance(ActiveChildren(GetObject())));
    const int perRow = std::max(1, columns);
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 step = cellSize + spacing;
    const Vec2 corner = PlaceBlock(rows > 0 ? step * Vec2(perRow, rows) - spacing : Vec2(0), Axis::Vertical);

    int index = 0;
    for (Object* child : ActiveChildren(GetObject())) {
        const int row = index / perRow;
        // Empty cells in this row. With 7 children in 3 columns the last row has 9 - 7 = 2, which
        // at alignment 0.5 shifts its child by one column; full rows get 0.
        const int gaps = alignShortRow ? std::max(0, (row + 1) * perRow - count) : 0;
        const Vec2 cell = corner + step * Vec2(index % perRow + gaps * alignment.x, -row);
        PlaceChild(*child, cell + (cellSize - child->Size()) * Vec2(0.5f, -0.5f));
        ++index;
    }
}

} // namespace engine

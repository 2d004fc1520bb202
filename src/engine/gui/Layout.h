#pragma once

#include <cstddef>

#include "engine/scene/Object.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// Places its object's active children, which keep their own sizes. It acts only when the children, their order or a
/// size has changed, so a child may be animated in between.
class Layout : public Component {
public:
    Insets padding;
    /// An `Anchor`: where the children sit in the room that they leave.
    Vec2 alignment = Anchor::Center;
    /// Makes the object as long as its children need: a scroll view's content.
    bool fitContent = false;

    /// Every live layout, nested ones included.
    static void ArrangeAll();

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Arrange() = 0;

    /// Applies `fitContent` along an axis, and answers the top left corner of a block of that size.
    Vec2 PlaceBlock(Vec2 size, Axis growth);
    /// The object's rectangle within the padding.
    Rect Room() const;
    static void PlaceChild(Object& child, Vec2 topLeft);

private:
    std::size_t Fingerprint() const;

    std::size_t _arranged = 0;
};

/// A row from left to right, or a column from the top down.
class LineLayout final : public Layout {
public:
    explicit LineLayout(Axis axis, float gap = 0) : spacing(gap), _axis(axis) {}

    float spacing;

private:
    void Arrange() override;

    Axis _axis;
};

/// Rows of equal cells from the top left, each child in the middle of its cell.
class GridLayout final : public Layout {
public:
    GridLayout(int columnCount, Vec2 cell, Vec2 gap = Vec2(0)) : columns(columnCount), cellSize(cell), spacing(gap) {}

    int columns;
    Vec2 cellSize, spacing;
    /// A row that is not full follows the alignment, where otherwise it keeps to the columns.
    bool alignShortRow = false;

private:
    void Arrange() override;
};

} // namespace engine

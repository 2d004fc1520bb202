#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Object;

/// Points of a rectangle, as fractions of it from its lower left corner.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

/// Where an `Object` is: its place in the tree, its position, rotation and scale, and its rectangle.
/// y points up and degrees turn anticlockwise. On the screen canvas, world positions are screen points.
///
/// The rectangle hangs on two anchors in the parent's rectangle. Objects of the world leave all that at its
/// defaults (no size, centred), and their anchored position is then simply their local position.
class Transform {
public:
    Object* Parent() const { return _parent; }
    /// In drawing order. Copy it before a loop that adds, removes or reorders children.
    std::span<Object* const> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Null when out of range.
    Object* Child(int index) const;

    Vec2 Position() const { return WorldMatrix().origin; }
    void SetPosition(Vec2 world);
    Vec2 LocalPosition() const { return _anchoredPosition + AnchorPoint(); }
    void SetLocalPosition(Vec2 local) { SetAnchoredPosition(local - AnchorPoint()); }
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);

    /// The sum of the rotations down from the root.
    float Rotation() const;
    void SetRotation(float degrees);
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);

    /// The product of the scales down from the root.
    Vec2 WorldScale() const;
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

    const Affine& WorldMatrix() const {
        if (_stale) Refresh();
        return _world;
    }
    Vec2 WorldToLocal(Vec2 world) const { return WorldMatrix().Inverse().Point(world); }

    /// Keeps the anchored position and the size delta, so the rectangle moves.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - Size()); }

    /// The rectangle around the pivot, in the object's own units.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldMatrix().Bounds(LocalRect()); }
    bool ContainsWorldPoint(Vec2 world) const;

    /// A rectangle of fixed size whose pivot is `offset` from a point of the parent.
    Object& Place(Vec2 anchor, Vec2 offset, Vec2 size = Vec2(0));
    /// Fills the parent, but for the insets.
    Object& Stretch(Insets insets = {}) { return Stretch(Vec2(0), Vec2(1), insets); }
    /// Fills the space between two points of the parent, but for the insets. Negative insets grow it, so a bar of
    /// height 80 along the top is `Stretch(Anchor::TopLeft, Anchor::TopRight, {.bottom = -80})`.
    Object& Stretch(Vec2 anchorMin, Vec2 anchorMax, Insets insets = {});

private:
    friend class Object;
    friend class World;
    Transform() = default;

    Vec2 AnchorPoint() const;
    void Refresh() const;
    void Invalidate();
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }

    Object* _parent = nullptr;
    std::vector<Object*> _children;
    Vec2 _anchoredPosition{0}, _scale{1};
    float _rotation = 0;
    Vec2 _anchorMin = Anchor::Center, _anchorMax = Anchor::Center, _pivot = Anchor::Center, _sizeDelta{0};

    mutable Affine _world;
    mutable bool _stale = true; ///< When set, it is set on every descendant too.
};

} // namespace engine

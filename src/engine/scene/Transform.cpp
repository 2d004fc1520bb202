/*
 * Derives positions and sizes from the parent's rectangle and caches the world matrix. Setters go
 * through `Change`, which marks the subtree stale when a value differs; the next read of
 * `WorldMatrix` rebuilds what it needs, parents first.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"

namespace engine {

Object* Transform::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _children[static_cast<std::size_t>(index)] : nullptr;
}

void Transform::SetPosition(Vec2 world) { SetLocalPosition(_parent ? _parent->WorldToLocal(world) : world); }

void Transform::SetAnchoredPosition(Vec2 position) { Change(_anchoredPosition, position); }

float Transform::Rotation() const { return _rotation + (_parent ? _parent->Rotation() : 0); }

void Transform::SetRotation(float degrees) { SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0)); }

void Transform::SetLocalRotation(float degrees) { Change(_rotation, degrees); }

Vec2 Transform::WorldScale() const { return _parent ? _scale * _parent->WorldScale() : _scale; }

void Transform::SetLocalScale(Vec2 scale) { Change(_scale, scale); }

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Change(_anchorMin, min);
    Change(_anchorMax, max);
}

void Transform::SetPivot(Vec2 pivot) { Change(_pivot, pivot); }

void Transform::SetSizeDelta(Vec2 delta) { Change(_sizeDelta, delta); }

// With anchors at 0.25 and 0.75, a parent 200 wide and a delta of 10, the width is 200 * 0.5 + 10
// = 110. Where the anchors coincide, the parent's size has no effect.
Vec2 Transform::Size() const {
    if (!_parent || _anchorMin == _anchorMax) return _sizeDelta;
    return _parent->Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect Transform::LocalRect() const {
    const Vec2 size = Size();
    return {-_pivot * size, (1.f - _pivot) * size};
}

bool Transform::ContainsWorldPoint(Vec2 world) const {
    // A scale of zero has no inverse, so this test must come before `WorldToLocal`.
    return WorldMatrix().Invertible() && LocalRect().Contains(WorldToLocal(world));
}

Object& Transform::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    SetAnchors(anchor, anchor);
    SetAnchoredPosition(offset);
    SetSizeDelta(size);
    return static_cast<Object&>(*this);
}

Object& Transform::Stretch(Vec2 anchorMin, Vec2 anchorMax, Insets insets) {
    const Vec2 lowerLeft{insets.left, insets.bottom}, upperRight{-insets.right, -insets.top};
    SetAnchors(anchorMin, anchorMax);
    // Insets of 10 left and 20 right give a delta of -30, so a full stretch in a parent 200 wide
    // is 170 wide. With a centred pivot the position is 10 - 30 * 0.5 = -5. The delta must be set
    // first, as the next line reads it.
    SetSizeDelta(upperRight - lowerLeft);
    SetAnchoredPosition(lowerLeft + _sizeDelta * _pivot);
    return static_cast<Object&>(*this);
}

Vec2 Transform::AnchorPoint() const {
    if (!_parent) return Vec2(0);
    // Measured from the parent's pivot, the origin of local space: an anchor at 1 in a parent 200
    // wide with a centred pivot lies at 100.
    return (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot) * _parent->Size();
}

void Transform::Refresh() const {
    const Affine local = Affine::From(LocalPosition(), _rotation, _scale);
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _stale = false;
}

void Transform::Invalidate() {
    // A stale node has only stale descendants, so the walk can end here. `Refresh` keeps that true
    // by refreshing the parent before it clears its own flag.
    if (_stale) return;
    _stale = true;
    for (Object* child : _children) child->Invalidate();
}

} // namespace engine

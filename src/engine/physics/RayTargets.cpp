/*
 * Answers segment queries for one tag at a time from a flat list of bounds and shapes, rebuilt on
 * the first query after a Forget or a change of tag.
 */
#include "engine/physics/RayTargets.h"

#include "engine/scene/Object.h"

namespace engine {

bool RayTargets::Hit(Vec2 from, Vec2 to, std::string_view tag, std::span<Collider* const> colliders) {
    if (!_gathered || tag != _tag) Gather(tag, colliders);
    const Rect bounds = Rect{from, from}.Including(to);
    return std::ranges::any_of(_targets, [&](const Target& target) {
        return Touch(bounds, target.bounds) && target.shape.TouchesSegment(from, to);
    });
}

void RayTargets::Forget(const Collider& collider) {
    // Colliders without the gathered tag are not in the list, so their coming and going leaves it
    // valid.
    if (collider.GetObject().HasTag(_tag)) Forget();
}

void RayTargets::Gather(std::string_view tag, std::span<Collider* const> colliders) {
    _gathered = true;
    _tag = tag;
    _targets.clear();
    for (const Collider* collider : colliders) {
        if (collider->GetObject().HasTag(tag)) _targets.push_back({collider->Bounds(), collider->WorldShape()});
    }
}

} // namespace engine

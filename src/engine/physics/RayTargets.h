#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// The shapes of one tag, gathered once for the many rays of a step or a frame so that none pays for the crowd.
class RayTargets {
public:
    bool Hit(Vec2 from, Vec2 to, std::string_view tag, std::span<Collider* const> colliders);

    void Forget() { _gathered = false; }
    /// For a collider that comes or goes.
    void Forget(const Collider& collider);

private:
    struct Target {
        Rect bounds;
        Shape shape;
    };

    void Gather(std::string_view tag, std::span<Collider* const> colliders);

    bool _gathered = false;
    std::string _tag;
    std::vector<Target> _targets;
};

} // namespace engine

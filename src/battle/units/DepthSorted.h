#pragma once

#include <limits>

#include "engine/render/Renderer.h"
#include "framework/Engine.h"

namespace holdout {

/// Keeps a walking figure in front of whatever stands higher on the map.
class DepthSorted {
public:
    static constexpr float POSITION_THRESHOLD = 0.01f;

    static int OrderAt(float height) { return RoundToInt(-100 * height); }

    float lastYPosition = std::numeric_limits<float>::lowest();
    int lastSortingOrder = 0;

protected:
    // Both tell whether the renderer's order changed. The renderer may be null.
    bool FollowDepth(float height, Renderer* renderer) {
        return std::abs(height - lastYPosition) > POSITION_THRESHOLD && SetDepth(height, renderer);
    }
    bool SetDepth(float height, Renderer* renderer) {
        lastYPosition = height;
        const int order = OrderAt(height);
        if (!renderer || order == lastSortingOrder) return false;
        renderer->sortingOrder = lastSortingOrder = order;
        return true;
    }
};

} // namespace holdout

#pragma once

#include "engine/nav/PathGrid.h"
#include "framework/EventManager.h"
#include "framework/Singleton.h"

namespace holdout {

/// Sizes the path grid on its own object to the map, and closes the nodes under a wall for as long as that stands.
class AStarPathManager final : public SingletonMono<AStarPathManager> {
public:
    /// Width and depth are in nodes. The map's obstacles must be in the scene.
    void Init(int width, int depth, float nodeSize);

    void OnEnable() override;
    void OnDisable() override;

private:
    void BlockTowerArea(Component* sender, EventArgs* args);
    void UnblockTowerArea(Component* sender, EventArgs* args);

    Ref<PathGrid> _pathSystem;
};

} // namespace holdout

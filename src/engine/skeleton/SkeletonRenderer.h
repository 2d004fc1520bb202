#pragma once

#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace engine {

/// A skeleton in the world. Disabling it hides it and stops its time.
class SkeletonRenderer final : public Renderer, public SkeletonPlayer {
public:
    explicit SkeletonRenderer(const SkeletonData* data = nullptr) : SkeletonPlayer(data) {}

    void Draw(Painter& painter) override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine

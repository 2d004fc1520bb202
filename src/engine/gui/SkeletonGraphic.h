#pragma once

#include "engine/gui/Graphic.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace engine {

/// A skeleton on a canvas: its origin on the object's pivot, a pixel to a canvas unit. Disabling it stops its time.
class SkeletonGraphic final : public Graphic, public SkeletonPlayer {
public:
    explicit SkeletonGraphic(const SkeletonData* data = nullptr) : SkeletonPlayer(data) {}

    void Paint(Painter& painter, Color tint) override { DrawPose(painter, GetObject().WorldMatrix(), color * tint); }
    void OnEnable() override { StartClock(); }
    void OnDisable() override { StopClock(); }
};

} // namespace engine

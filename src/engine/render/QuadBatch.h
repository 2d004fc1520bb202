#pragma once

#include <array>

#include "engine/render/Device.h"

namespace engine {

/// Gathers quads in screen points for the device. It cuts them to the clip itself, so that only a change of texture
/// starts a new draw call.
class QuadBatch {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        float coverage = 1;
    };
    /// In order round the edge, and convex.
    using Quad = std::array<Corner, 4>;

    explicit QuadBatch(Device& device) : _device(device) {}

    /// Starts again with the whole screen as the clip.
    void ResetClip(const Rect& screen) { _clips.assign(1, screen); }
    void PushClip(const Rect& bounds) { _clips.push_back(Clip().Intersection(bounds)); }
    void PopClip();
    const Rect& Clip() const { return _clips.back(); }

    void Add(const Quad& quad, Device::Source source, Color color, bool silhouette = false);
    /// Draws what has been gathered.
    void Flush();

private:
    void AddClipped(const Quad& quad, unsigned texture, const Device::Vertex& style);
    void Append(const Quad& quad, unsigned texture, Device::Vertex style);

    Device& _device;
    std::vector<Rect> _clips{Rect{}};
    std::vector<Device::Vertex> _vertices;
    std::vector<Device::Run> _runs;
};

} // namespace engine

#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// Back to front.
enum class SortingLayer {
    Ground,
    Shadow,
    Default,   ///< Things that lie on the ground.
    Character, ///< Marks on the ground that belong to the character.
    Upright,   ///< Whatever stands, ordered by depth.
    Effects,
    Overlay, ///< Canvases in the world.
    Screen,  ///< The screen canvas: drawn in screen points, with or without a camera.
};

/// A component that draws while it is live: by layer, then by order, then oldest first.
/// A subclass that overrides the enable and disable callbacks calls these.
class Renderer : public Component {
public:
    ~Renderer() override { Renderer::OnDisable(); }

    /// Refills the list with what is to be drawn.
    static void ListLive(std::vector<Renderer*>& backToFront);

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    Color color;

    virtual void Draw(Painter& painter) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::uint64_t s_created = 0;
    std::uint64_t _serial = s_created++;
    std::optional<std::size_t> _slot; ///< In the list of live renderers.
};

} // namespace engine

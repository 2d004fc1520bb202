#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "framework/Engine.h"

namespace holdout {

/// Gives the sprites below its object a drop shadow. The names of their objects say which get one, and how large.
class ShadowGenerator final : public Component {
public:
    static constexpr std::string_view kBackground = "MapBackground"; ///< nothing under it casts a shadow
    static constexpr std::string_view kEnvironment = "环境";         ///< in a name: under it only grass does
    static constexpr std::string_view kGrass = "草";
    static constexpr std::string_view kObstacle = "ObstacleCell", kFence = "Fence";

    float shadowDistance = 0.3f; ///< world units below the source
    float shadowAlpha = 0.35f;
    std::string shadowChildName = "Shadow";

    /// Clears first, so shadows never stack.
    void GenerateShadows();
    void ClearShadows();

private:
    static void CollectSpriteRenderers(const Object& root, std::vector<SpriteRenderer*>& results, bool inEnv);
    void CollectShadowChildren(const Object& root, std::vector<Ref<Object>>& results) const;
    static SpriteRenderer* FindRepresentativeSprite(const Object& object) { return object.Get<SpriteRenderer>(); }
    void CastShadow(const SpriteRenderer& source);

    std::vector<Ref<Object>> _generatedShadows;
};

} // namespace holdout

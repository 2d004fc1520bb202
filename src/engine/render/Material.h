#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Shader {
    Default, ///< "Sprites/Default": texture times colour.
    Outline, ///< "UI/Outline": the same, with a rim of `outlineColor` round the picture's shape.
};

std::optional<Shader> FindShader(std::string_view name);

/// How something is drawn, beyond its picture and colour. A value: each renderer and graphic has its own.
struct Material {
    std::string name;
    Shader shader = Shader::Default;
    /// Of a line. Sprites bring their own.
    std::shared_ptr<const Texture> mainTexture;
    /// "_MainTex" offset, for lines and tiled sprites; one is a whole texture, y upwards.
    Vec2 textureOffset{0};
    Color outlineColor = kWhite; ///< "_OutlineColor"
    float outlineWidth = 4;      ///< "_OutlineWidth", in pixels of the sprite.
};

} // namespace engine

/*
 * Maps shader names to the enum by exact match; others give no value.
 */
#include "engine/render/Material.h"

namespace engine {

std::optional<Shader> FindShader(std::string_view name) {
    if (name == "Sprites/Default") return Shader::Default;
    if (name == "UI/Outline") return Shader::Outline;
    return std::nullopt;
}

} // namespace engine

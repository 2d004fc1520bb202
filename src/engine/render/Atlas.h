#pragma once

#include <map>

#include "engine/render/Sprite.h"

namespace engine {

/// What the build's asset step made of the pictures. Only the index is read here; texels stay in their files.
struct Atlas {
    static constexpr int kPageSize = 2048;

    /// Empty, after an error line, if the index cannot be read.
    static const Atlas& Get();

    bool loaded = false;
    int pageCount = 0;
    std::vector<std::shared_ptr<const Texture>> textures;
    std::map<std::string, const Sprite*, std::less<>> sprites;
};

} // namespace engine

/*
 * Sprites are looked up by name in the atlas or made at run time by Create, which does not add
 * them to the atlas, so Find will not see them through it.
 */
#include "engine/render/Sprite.h"

#include <deque>
#include <stdexcept>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"

namespace engine {

const Sprite* Sprite::Find(std::string_view name) {
    const auto& sprites = Atlas::Get().sprites;
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

const Sprite* Sprite::Get(std::string_view name) {
    const Sprite* sprite = Find(name);
    if (!sprite) Log::Error("There is no sprite \"{}\"", name);
    return sprite;
}

const Sprite* Sprite::Create(Sprite description) {
    if (!description.texture) throw std::invalid_argument("the sprite \"" + description.name + "\" has no texture");
    // A deque does not move its elements when it grows at the end, so pointers handed out earlier
    // stay valid.
    Sprite& sprite = Immortal<std::deque<Sprite>>().emplace_back(std::move(description));

    const std::array<Vec2, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (size_t i = 0; i < corners.size(); ++i) {
        // Corners count upwards but texture rows run down, hence 1 - y. With a centred pivot, a
        // 200 by 100 sprite at 100 pixels per unit has its lower left corner at (-1, -0.5).
        const Vec2 texel = sprite.rect.min + Vec2(corners[i].x, 1 - corners[i].y) * sprite.Size();
        sprite.mesh[i] = {(corners[i] - sprite.pivot) * sprite.WorldSize(), texel / Vec2(sprite.texture->Size())};
    }
    return &sprite;
}

} // namespace engine

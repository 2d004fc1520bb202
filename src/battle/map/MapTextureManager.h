#pragma once

#include <map>
#include <string>

#include "battle/map/SpriteSlicingUtility.h"
#include "framework/Singleton.h"

namespace holdout {

/// Keeps every slicing of a sprite for the rest of the process.
class MapTextureManager final : public Welk::Singleton<MapTextureManager> {
public:
    const std::vector<const Sprite*>& GetOrCreateSliceSpirtes(const Sprite& sprite, int row, int col) {
        const auto [entry, isNew] = _spriteCache.try_emplace(fmt::format("{}_{}_{}", sprite.name, row, col));
        if (isNew) entry->second = Qovi::Game::SpriteSlicingUtility::SliceSprite(&sprite, row, col);
        return entry->second;
    }

private:
    std::map<std::string, std::vector<const Sprite*>> _spriteCache;
};

} // namespace holdout

/*
 * Loads a region's theme by name, picks the region from the level number, finds obstacle pieces
 * within a theme and checks its lists.
 */
#include "battle/map/MapTheme.h"

#include <algorithm>

#include "battle/map/LevelMap.h"
#include "framework/ResourceLoader.h"

namespace holdout {

const MapTheme* MapTheme::Load(std::string_view name) {
    return Welk::ResourceLoader::Load<MapTheme>(fmt::format("themes/{}", name));
}

std::string_view MapTheme::NameForLevel(int number) {
    constexpr int kLevelsPerRegion = 10;
    constexpr std::array<std::string_view, 5> kRegions{"street", "farm", "factory", "snow", "lab"};
    // Levels 1 to 10 give index 0 and 11 to 20 give 1; the clamp keeps numbers below 1 in the
    // first region and those above 50 in the last.
    return kRegions[std::clamp<int>((number - 1) / kLevelsPerRegion, 0, kRegions.size() - 1)];
}

const ObstaclePiece* MapTheme::FindPiece(std::string_view name) const {
    // The slash makes the whole last part match, so "car" does not find "street/oldcar".
    const auto found = std::ranges::find_if(obstacles, [ending = fmt::format("/{}", name)](const ObstaclePiece& piece) {
        return piece.sprite && piece.sprite->name.ends_with(ending);
    });
    return found == obstacles.end() ? nullptr : &*found;
}

void MapTheme::Validate(const AssetNode& node) const {
    ForEachRecordField(*this, [&](std::string_view name, const auto& field) {
        // Applies to the vectors and the map; the sprite pointers have no empty() and are skipped
        // at compile time.
        if constexpr (requires { field.empty(); }) node.Require(!field.empty(), name, "must not be empty");
    });
    node.Require(walls.contains(std::string(kWallObstacle)), "walls", "needs a \"wall\"");
}

} // namespace holdout

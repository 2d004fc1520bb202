/*
 * Turns level files and maps made in code into templates that share one table of sources, keyed by
 * template name. Registering a map stores its source and gives the template a builder. Building
 * the template, or asking FindLevel about it, looks the source up, and a numbered level reads its
 * file at the first such lookup. The result stays in the table, so later copies of a map share one
 * LevelMap.
 */
#include "battle/map/Levels.h"

#include <map>

#include "battle/control/MapManager.h"
#include "battle/map/LevelFile.h"
#include "battle/map/MapBuilder.h"
#include "engine/core/Immortal.h"

namespace holdout {
namespace {

/// Where a map template gets its level from.
struct LevelSource {
    std::optional<int> unreadFile; ///< the level's number
    std::shared_ptr<const LevelMap> level;
};
using LevelSources = std::map<std::string, LevelSource>;

const Template& RegisterSource(const std::string& name, LevelSource source) {
    Immortal<LevelSources>()[name] = std::move(source);
    // Captures only the name. Looking the level up out here would read every file at registration.
    return Template::Register<MapManager>(name, [name](Object& root, MapManager& manager) {
        const auto level = FindLevel(Template::Find(name));
        if (!level) return;
        manager.levelData = {level, &level->data};
        BuildMapPicture(root, *level);
        BuildMapColliders(root, level->data);
    });
}

} // namespace

void RegisterMapTemplates() {
    for (int number = 0; number <= kLastLevel; ++number) {
        RegisterSource(fmt::format("Map/level{:02}", number), {number, nullptr});
    }
}

const Template& RegisterMap(std::string name, Qovi::Game::LevelData data, std::string_view theme) {
    LevelMap level{std::move(data), std::string(theme), {}};
    return RegisterSource(name, {std::nullopt, std::make_shared<const LevelMap>(std::move(level))});
}

std::shared_ptr<const LevelMap> FindLevel(const Template* map) {
    auto& sources = Immortal<LevelSources>();
    const auto found = map ? sources.find(map->Name()) : sources.end();
    if (found == sources.end()) return nullptr;

    LevelSource& source = found->second;
    // The number is cleared before the read, so a missing or malformed file is tried once and then
    // stays null.
    if (const auto number = std::exchange(source.unreadFile, std::nullopt)) {
        if (auto level = LoadLevelFile(*number)) source.level = std::make_shared<const LevelMap>(std::move(*level));
    }
    return source.level;
}

int LevelRoundCount(const Template* map) {
    const auto level = FindLevel(map);
    return level ? level->data.totalRoundCount : 0;
}

} // namespace holdout

/*
 * Looks shapes up by id in a registry that is filled from a resource folder the first time a query
 * needs it. The registry holds a list in load order and a dictionary by id, both pointing at the
 * same loaded shapes. Callers that cannot handle null go through the default shape, which exists
 * even when the folder yields nothing.
 */
#include "battle/map/ShapeDefinitionManager.h"

#include <map>

#include "framework/ResourceLoader.h"

namespace holdout {
namespace {

struct Registry {
    std::vector<const ShapeDefinition*> _allShapeDefinitions;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, const ShapeDefinition*, std::less<>> _shapeDefinitionDict;

    Registry() {
        const auto shapes = Welk::ResourceLoader::LoadFolder<ShapeDefinition>("ShapeDefinitions");
        if (shapes.empty()) {
            Log::Error("[ShapeDefinitionManager] 未找到任何形状定义资源...");
            return;
        }
        for (const ShapeDefinition* shape : shapes) {
            // A shape without an id could not be looked up, so it enters neither container.
            if (shape->shapeId.empty()) continue;
            _allShapeDefinitions.push_back(shape);
            // emplace leaves an existing entry alone, so the first shape of an id wins the lookup,
            // while the list above has already taken the repeat.
            if (!_shapeDefinitionDict.emplace(shape->shapeId, shape).second) {
                Log::Warning("发现重复的形状ID: {}，已忽略重复项", shape->shapeId);
            }
        }
        Log::Info("已加载 {} 个形状定义", _allShapeDefinitions.size());
    }
};

} // namespace

std::span<const ShapeDefinition* const> ShapeDefinitionManager::AllShapeDefinitions() {
    return Immortal<Registry>()._allShapeDefinitions;
}

const ShapeDefinition* ShapeDefinitionManager::GetShapeDefinition(std::string_view shapeId) {
    const auto& shapes = Immortal<Registry>()._shapeDefinitionDict;
    const auto found = shapes.find(shapeId);
    return found == shapes.end() ? nullptr : found->second;
}

const ShapeDefinition& ShapeDefinitionManager::ShapeOrDefault(std::string_view shapeId) {
    const ShapeDefinition* shape = GetShapeDefinition(shapeId);
    return shape ? *shape : GetDefaultShapeDefinition();
}

const ShapeDefinition& ShapeDefinitionManager::GetDefaultShapeDefinition() {
    // Static because a reference to it is returned. It is never put in the registry, so a lookup
    // by id does not find it.
    static const ShapeDefinition created = CreateDefaultShapeDefinition();
    const ShapeDefinition* registered = GetShapeDefinition("default_1x1");
    return registered ? *registered : created;
}

ShapeDefinition ShapeDefinitionManager::CreateDefaultShapeDefinition() { return {"1x1", "1x1", 1, 1, {Vec2i(0)}}; }

const ShapeDefinition* ShapeDefinitionManager::GetTowerCellUpgradeShapeDefinition(TowerCellUpgradeType upgradeType) {
    // Ids read rows by columns, so a pad at the left or right is two cells tall and one above or
    // below is two wide. Null when the folder has no such shape.
    return GetShapeDefinition(IsBeside(upgradeType) ? "2x1" : "1x2");
}

} // namespace holdout

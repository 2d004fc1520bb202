#pragma once

#include <span>
#include <string_view>

#include "battle/map/ShapeDefinition.h"

namespace holdout {

/// The shapes of assets/config/ShapeDefinitions/, loaded on first use and kept for the process.
class ShapeDefinitionManager {
public:
    /// In load order, repeated ids included.
    static std::span<const ShapeDefinition* const> AllShapeDefinitions();
    static std::span<const ShapeDefinition* const> GetAllShapeDefinitions() { return AllShapeDefinitions(); }
    /// The first shape of that id, or null.
    static const ShapeDefinition* GetShapeDefinition(std::string_view shapeId);
    /// The same, but a single cell in place of null.
    static const ShapeDefinition& ShapeOrDefault(std::string_view shapeId);
    static const ShapeDefinition& GetDefaultShapeDefinition();
    static ShapeDefinition CreateDefaultShapeDefinition();
    static const ShapeDefinition* GetTowerCellUpgradeShapeDefinition(TowerCellUpgradeType upgradeType);
};

} // namespace holdout

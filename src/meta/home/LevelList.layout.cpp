/*
 * Registers a node template for each level from 1 to kLastLevel, all built by the same function
 * and differing only in the island picture and skeleton named after the level.
 */
#include "meta/home/LevelList.h"

#include "battle/map/Levels.h"
#include "battle/map/MapTheme.h"
#include "ui/kit/Kit.h"

namespace holdout {
namespace {

using namespace Kit;

/// Makes a diorama narrower than the step between two nodes. The carousel enlarges both again.
constexpr float kDioramaScale = 0.63f;

void Build(Object& root, LevelList& node, int level) {
    Object& diorama = Node(root, "Diorama", Sized(Vec2(0)));
    diorama.SetLocalScale(kDioramaScale);
    const std::string island = fmt::format("dioramas/{}_island", MapTheme::NameForLevel(level));
    node.ground = Picture(diorama, "Ground", Sized(Vec2(0)), island);
    // Takes over the sprite's own pivot, so the island is placed by that point. Without a sprite
    // the pivot stays as it was.
    if (const Sprite* picture = node.ground->sprite) node.ground->GetObject().SetPivot(picture->pivot);
    node.levelSkeleton = Skeleton(diorama, "Scene", Sized(Vec2(0)), fmt::format("dioramas/level{:02}", level));
    node.levelUnlockText = Label(diorama, "Locked", Sized({380, 50}), "通关上一关后解锁", Theme::kHeading);
    // Hidden until LevelList::UpdateState finds the level locked.
    node.levelUnlockText->GetObject().SetActive(false);
}

} // namespace

void LevelList::RegisterTemplates() {
    for (int level = 1; level <= kLastLevel; ++level) {
        // The level is captured by value because the builder outlives this loop step. Level 3
        // registers as "LevelNode/level03".
        Template::Register<LevelList>(fmt::format("LevelNode/level{:02}", level),
                                      [level](Object& root, LevelList& node) { Build(root, node, level); });
    }
}

} // namespace holdout

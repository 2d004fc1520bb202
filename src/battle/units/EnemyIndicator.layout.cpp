/*
 * Registers the marker's template: a picture with a zombie figure at its centre and a number at
 * its bottom, both stored in the component for Init to fill.
 */
#include "battle/units/EnemyIndicator.h"

#include "battle/units/UnitTemplates.h"
#include "battle/units/WorldGui.h"

namespace holdout {

void RegisterEnemyIndicatorTemplate() {
    Template::Register<EnemyIndicator>("EnemyIndicator", [](Object& root, EnemyIndicator& marker) {
        root.SetLocalScale(WorldGui::kUnitsPerPoint);
        root.SetSize({96, 112});
        root.Add<Image>(Sprite::Get("effects/marker"));

        Object& figure = root.AddChild("Zombie").Place(Anchor::Center, {-2, -4});
        // This multiplies with the root's scale, so it shrinks the figure alone and leaves the
        // count at its size.
        figure.SetLocalScale(0.43f);
        marker.markerSkeleton = figure.Add<SkeletonGraphic>();
        marker.enemyCountText = WorldGui::AddNumber(root.AddChild("Count").Place(Anchor::Bottom, {-1, 17}), 28);
    });
}

} // namespace holdout

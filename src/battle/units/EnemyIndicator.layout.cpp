#include "battle/units/EnemyIndicator.h"

#include "battle/units/UnitTemplates.h"
#include "battle/units/WorldGui.h"

namespace holdout {

void RegisterEnemyIndicatorTemplate() {
    Template::Register<EnemyIndicator>("EnemyIndicator", [](Object& root, EnemyIndicator& marker) {
        root.SetLocalScale(WorldGui::kUnitsPerPoint);
        root.SetSize({92, 104});
        root.Add<Image>(Sprite::Get("ui/cell_red")).unitsPerPixel = 0.7f;

        Object& figure = root.AddChild("Zombie").Place(Anchor::Center, {-2, -16});
        figure.SetLocalScale(0.44f);
        marker.markerSkeleton = figure.Add<SkeletonGraphic>();
        marker.enemyCountText = WorldGui::AddNumber(root.AddChild("Count").Place(Anchor::Bottom, {0, -2}), 36);
    });
}

} // namespace holdout

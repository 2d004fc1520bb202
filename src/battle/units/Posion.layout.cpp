/*
 * Registers how the flask is put together: a tagged root with a skeleton and a player-sensing
 * circle of radius 0.6, both stored for the component's later use.
 */
#include "battle/units/Posion.h"

#include "battle/units/Collision.h"
#include "battle/units/UnitTemplates.h"

namespace holdout {

void RegisterPosionTemplate() {
    Template::Register<Posion>("Posion", [](Object& root, Posion& flask) {
        root.SetTag(Tags::kPoison);
        flask.anim = root.Add<SkeletonRenderer>(SkeletonData::Get("effects/poison"));
        flask.anim->sortingOrder = 20; // the pool lies over traps and pads
        flask.coll = Collision::As(Collision::kPlayerSensor, root.Add<CircleCollider>(0.6f));
    });
}

} // namespace holdout

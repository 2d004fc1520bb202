#include "battle/units/Bullet.h"

#include "battle/units/Collision.h"
#include "battle/units/UnitTemplates.h"
#include "engine/render/SpriteRenderer.h"

namespace holdout {

void RegisterBulletTemplate() {
    Template::Register<Bullet>("Bullet", [](Object& root, Bullet& bullet) {
        bullet.lifetime = 1; // twenty units: past every range, and off the screen
        bullet.rb = root.Add<RigidBody>();
        // Thin, so that it passes any corner that the shooter sees past.
        bullet._collider = Collision::As(Collision::kBullet, root.Add<CircleCollider>(0.02f));
        root.Add<SpriteRenderer>(Sprite::Get("effects/bullet")).sortingLayer = SortingLayer::Effects;
    });
}

} // namespace holdout

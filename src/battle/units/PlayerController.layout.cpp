/*
 * Describes the character's object: body, collider, bonuses, the three skeleton views and the
 * point where the gun is attached. It only fills in references and settings; level, health and gun
 * come later from the character's own set-up.
 */
#include "battle/units/PlayerController.h"

#include "battle/combat/BonusController.h"
#include "battle/units/Collision.h"
#include "battle/units/UnitTemplates.h"

namespace holdout {

void RegisterPlayerTemplate() {
    Template::Register<PlayerController>("PlayerController", [](Object& root, PlayerController& player) {
        root.SetTag(Tags::kPlayer);
        player.moveSpeed = 4;
        player.playerFrontData = SkeletonData::Get("character/front");
        player.playerBackData = SkeletonData::Get("character/back");
        player.playerSideData = SkeletonData::Get("character/side");

        auto& skeleton = root.Add<SkeletonRenderer>(player.playerFrontData);
        skeleton.sortingLayer = SortingLayer::Upright;
        // One renderer fills both roles, so the component that plays the animations is also the
        // one sorted by depth.
        player.playerSkeletonAnim = skeleton;
        player.playerMeshRenderer = skeleton;

        // Heavier than any crowd: zombies neither shove the character about nor pen it in.
        root.Add<RigidBody>().mass = 1e5f;
        player.collider2D = Collision::As(Collision::kPlayer, root.Add<CircleCollider>(0.35f));
        player.playerBonusController = root.Add<PlayerBonusController>();

        player.weaponRoot = root.AddChild("WeaponRoot");
        player.weaponRoot->SetLocalPosition({0, -0.03f});
    });
}

} // namespace holdout

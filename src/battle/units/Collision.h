// How the objects of a battle recognise one another, and which of them meet.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/physics/Collider.h"
#include "framework/Engine.h"

namespace holdout {

namespace Tags {
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kPoison = "Poison";
/// Hides zombies from guns and stops bullets.
inline constexpr std::string_view kObstacle = "ObstacleCell";
inline constexpr std::string_view kCameraRange = "CameraRange";
} // namespace Tags

namespace Collision {

enum Category : std::uint16_t {
    kSceneryBit = 1 << 0, ///< What a collider is unless told otherwise.
    kPlayerBit = 1 << 1,
    kZombieBit = 1 << 2,
    kBulletBit = 1 << 3,
    kTowerBit = 1 << 4,
    kSensorBit = 1 << 5,
};

struct Role {
    std::uint16_t category, mask;
    bool isTrigger;
};

/// Obstacles and the edge of the map.
inline constexpr Role kScenery{kSceneryBit, kPlayerBit | kZombieBit | kBulletBit, false};
inline constexpr Role kPlayer{kPlayerBit, kSceneryBit | kZombieBit | kTowerBit | kSensorBit, false};
inline constexpr Role kZombie{kZombieBit, kSceneryBit | kPlayerBit | kZombieBit | kBulletBit | kTowerBit, false};
inline constexpr Role kBullet{kBulletBit, kSceneryBit | kZombieBit, true};
/// Bullets fly over it.
inline constexpr Role kWall{kTowerBit, kPlayerBit | kZombieBit, false};
/// Zombies gather round it; the character walks through.
inline constexpr Role kBait{kTowerBit, kZombieBit, false};
/// Tells when the character steps on it: tower cells, pads, poison.
inline constexpr Role kPlayerSensor{kSensorBit, kPlayerBit, true};
/// Meets nothing and serves only to be asked about: the camera's range, a trap's area, a bait's scent.
inline constexpr Role kArea{0, 0, true};

/// `Collision::As(Collision::kWall, object.Add<BoxCollider>(size))`
template <std::derived_from<Collider> T>
T& As(Role role, T& collider) {
    collider.category = role.category;
    collider.mask = role.mask;
    collider.isTrigger = role.isTrigger;
    return collider;
}

} // namespace Collision
} // namespace holdout

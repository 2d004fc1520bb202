#pragma once

#include <gmock/gmock.h>

#include "battle/combat/BonusController.h"
#include "battle/control/AStarPathManager.h"
#include "battle/control/BattleScene.h"
#include "battle/control/TowerManager.h"
#include "battle/screens/GamePanel.h"
#include "battle/units/Collision.h"
#include "battle/units/PlayerController.h"
#include "battle/units/Pooled.h"
#include "battle/units/TowerBase.h"
#include "battle/units/ZombieBase.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/scene/World.h"
#include "support/EventSpy.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "ui/UiTemplates.h"

namespace holdout {

using engine::test::RunFrames;
using engine::test::RunSeconds;

/// An open field of 30 by 30 with the real pools, registry and path grid, and the character at its centre. There are
/// no rounds and no loot. The character holds a pistol, never hits critically, and holds its fire until `OpenFire`.
class UnitArena : public testing::Test {
protected:
    void SetUp() override {
        RegisterUiTemplates();
        RegisterBattleTemplates();
        PlayerData::EnsureLoaded();
        PlayerData::currentLevel = LevelName::第一关;
        for (auto& [name, level] : PlayerData::towerLevels) level = 1;
        Random::Seed(1);

        Object::Create("Towers").Add<TowerManager>();
        Object& paths = Object::Create("Paths");
        paths.Add<PathGrid>().obstacleTag = Tags::kObstacle;
        paths.Add<AStarPathManager>().Init(60, 60, 0.5f);
        Object::Create("Pools").Add<PoolManager>();
        NewCharacter(GunName::格洛克19);
    }
    void TearDown() override {
        EXPECT_THAT(log.errors, testing::IsEmpty());
        EXPECT_THAT(log.warnings, testing::IsEmpty());
    }

    void NewCharacter(GunName gun) {
        if (player) player->GetObject().DestroyNow();
        PlayerData::equalmentWeapon = gun;
        PlayerData::gunLevels[gun] = 1;
        player = GameConfig::PrefabConfig()->playerPrefab->Instantiate().Get<PlayerController>();
        player->Init();
        Box().criticalChance = -1;
        Box().fireRatePercent = -100;
    }
    PlayerCombatNumericBox& Box() { return *player->playerBonusController->CombatNumericBox(); }
    void OpenFire() { Box().fireRatePercent = 0; }
    Vec2 PlayerPosition() const { return player->GetObject().Position(); }

    static ZombieBase& Spawn(ZombieName name, Vec2 position, float healthFactor = 1) {
        Object& object = *PoolManager::I()->Get(EnumName(name));
        object.SetPosition(position);
        auto& zombie = *object.Get<ZombieBase>();
        zombie.Init(*GameConfig::GetZombieData(name), healthFactor);
        zombie.OnSpawn();
        return zombie;
    }
    /// One that neither walks, strikes, gives way nor dies.
    static ZombieBase& Dummy(Vec2 position) {
        ZombieBase& zombie = Spawn(ZombieName::路障僵尸, position, 100);
        zombie._pathAgent->maxSpeed = 0;
        zombie.attackRange = -100;
        return zombie;
    }
    static float DamageTaken(const ZombieBase& zombie) { return zombie.zombieData->hp - zombie.currentHealth; }

    static void Obstacle(Vec2 center, Vec2 size) {
        Object& object = Object::Create("Obstacle");
        object.SetTag(Tags::kObstacle);
        object.SetPosition(center);
        Collision::As(Collision::kScenery, object.Add<BoxCollider>(size));
        PathGrid::Active()->Scan();
    }
    /// A fence along y = 3 whose one gap, of a cell's size, is at (0, 3).
    static void FenceWithGate() {
        Obstacle({-8, 3}, {14, 2});
        Obstacle({8, 3}, {14, 2});
    }

    template <class Kind = TowerBase>
    static Kind& Build(TowerName name, Vec2 position) {
        const auto entry = std::ranges::find(GameConfig::PrefabConfig()->towerPrefabs, name, &TowerPrefab::towerName);
        auto& tower = *entry->prefab->Instantiate(nullptr, position).Get<Kind>();
        tower.Init(*GameConfig::GetTowerData(name));
        return tower;
    }

    /// Every component of that kind that is out of its pool and active.
    template <class T>
    static std::vector<T*> Live() {
        std::vector<T*> found;
        World::Get().Broadcast([&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }
    /// Runs frames until the condition holds; false if it does not in that time.
    static bool Within(float seconds, const std::function<bool()>& condition) {
        for (const double end = Time::Now() + seconds; !condition() && Time::Now() < end;) RunFrames();
        return condition();
    }

    engine::test::LogCapture log;
    Ref<PlayerController> player;
};

} // namespace holdout

// Staged moments of a fight, on an empty field: every kind of gun, zombie and tower at its work.

#include <ranges>

#include "battle/control/MapManager.h"
#include "battle/control/PoolManager.h"
#include "battle/map/Levels.h"
#include "battle/map/MapTheme.h"
#include "battle/map/TowerCell.h"
#include "battle/screens/BattleFlow.h"
#include "battle/screens/LevelCompletePanel.h"
#include "battle/screens/LevelFailedPanel.h"
#include "battle/units/PlayerController.h"
#include "battle/units/TowerBase.h"
#include "battle/units/ZombieBase.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "playtest/bot/Bot.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Profiles.h"
#include "playtest/gallery/Pictures.h"

namespace holdout::playtest {
namespace {

using namespace Qovi::Game;
using enum ZombieName;

/// The character starts at the origin, with a cell of each type below it.
LevelData Field() {
    // The anchors 3, 5, 8 and 10 leave column 7, where the player spawns, free between the two
    // pairs.
    const auto cell = [](TowerType type, std::string_view icon, int column) {
        return MapTowerData{
            .anchorPosition = {column, 15}, .shapeDefinitionId = "2x2", .sprite = Sprite::Get(icon), .towerType = type};
    };
    RoundData round{
        .mapTowerDatas = {cell(TowerType::Trap, "cells/trap", 3), cell(TowerType::Turret, "cells/turret", 5),
                          cell(TowerType::Defense, "cells/defense", 8), cell(TowerType::Utility, "cells/utility", 10)}};
    const auto kinds = std::span(EnumValues<ZombieName>());
    // The first wave takes the first four kinds and the second takes the rest, so between them
    // every kind occurs.
    round.waveDatas = {{.spawnPos = {3, 6}, .zombies = {kinds.begin(), kinds.begin() + 4}, .spawnInterval = 1},
                       {.spawnPos = {7, 8}, .zombies = {kinds.begin() + 4, kinds.end()}, .spawnInterval = 1}};
    // Pads the first wave from 4 zombies to 16 by adding 12 plain ones; the four kinds already
    // there stay in front.
    round.waveDatas[0].zombies.resize(16, 普通僵尸);
    return {.mapSize = {15, 25}, .playerSpawnPos = {7, 12}, .totalRoundCount = 1, .roundDatas = {round}};
}

PlayerController& Character() { return *PlayerController::I(); }

// The gun is set before the battle starts. ShootFight saves the player's own gun beforehand and
// puts it back at the end.
void Enter(GunName gun) {
    PlayerData::equalmentWeapon = gun;
    StartBattle(LevelName::第一关);
}

/// Takes the cells and markers away, and holds the round's own waves back.
void ClearField() {
    MapManager::I()->ClearAllWaveTimer();
    EventManager::TriggerEvent(GameEvents::OnCurRoundStarted);
}

// Lets go of the stick first, so that the push ShootCrowd gives it does not last into the next
// scene.
void Leave() {
    Stick(Vec2(0));
    BattleFlow::LeaveForHome();
    WaitForScene();
}

// Emptying the list as well leaves no target behind from before the gun was switched off.
void HoldFire() {
    Character().playerWeapon->SetEnabled(false);
    Character().playerWeapon->enemiesInRange.clear();
}

// Does by hand what a wave would do: takes the zombie from the pool, places it, gives it its data
// and then announces the spawn. The count is raised too, so that the map's tally includes zombies
// that no wave sent.
ZombieBase& Spawn(ZombieName name, Vec2 position, float healthFactor = 1) {
    Object& object = *PoolManager::I()->Get(EnumName(name));
    object.SetPosition(position);
    auto& zombie = *object.Get<ZombieBase>();
    zombie.Init(*GameConfig::GetZombieData(name), healthFactor);
    zombie.OnSpawn();
    MapManager::I()->IncreaseZombieCount(1);
    return zombie;
}

// A zombie that cannot walk, so the aim stays on the spot the picture was composed for.
ZombieBase& SpawnRooted(ZombieName name, Vec2 position, float healthFactor) {
    ZombieBase& zombie = Spawn(name, position, healthFactor);
    zombie._pathAgent->maxSpeed = 0;
    return zombie;
}

// Needs an entry for the name among the tower prefabs. The tower starts at the level Init gives it
// and is upgraded one step at a time, so a request for that first level upgrades nothing.
TowerBase& Build(TowerName name, Vec2 position, int level) {
    const auto entry = std::ranges::find(GameConfig::PrefabConfig()->towerPrefabs, name, &TowerPrefab::towerName);
    auto& tower = *entry->prefab->Instantiate(nullptr, position).Get<TowerBase>();
    tower.Init(*GameConfig::GetTowerData(name));
    while (tower.CurrentLevel() < level) tower.Upgrade();
    return tower;
}

/// Until the next shot's flash is at its height.
void WaitForShot() {
    const GunBase& gun = *Character().playerWeapon;
    // The last shot's time is copied when the wait begins, so a shot fired earlier does not end
    // it.
    WaitUntil("a shot", [&, last = gun.lastShootTime] { return gun.lastShootTime > last; });
    Frame();
    Frame();
}

/// Each type aims another way.
void ShootGunTypes(Album& album) {
    float degrees = 0;
    for (const GunType type : EnumValues<GunType>()) {
        const std::string name = fmt::format("fight-gun-{}", type);
        // The angle advances before the filter is asked, giving 0, 51, 102 and so on; each type
        // thus keeps its direction whichever pictures are left out.
        const Vec2 target = Direction(std::exchange(degrees, degrees + 51)) * 3.2f;
        if (!album.Wants(name)) continue;
        // Takes the first gun of the type, so every type needs at least one gun.
        const auto gun = std::ranges::find(EnumValues<GunName>(), type,
                                           [](GunName each) { return GameConfig::GetGunData(each)->gunType; });
        Enter(*gun);
        ClearField();
        // Twenty times the health keeps the target standing through the wait and the shot.
        SpawnRooted(路障僵尸, target, 20);
        Wait(0.7);
        WaitForShot();
        album.SnapNow(name);
        Leave();
    }
}

// Does not call ClearField, because the cells and markers are its subject. The coins are added
// before the character steps onto a cell, where building has a price.
void ShootCells(Album& album) {
    Enter(GunName::AK47);
    MapManager::I()->AddCoin(900);
    album.SnapNow("fight-markers");
    const auto cells = MapManager::I()->TowerCells();
    const auto standOn = [](const Component& spot, double seconds) {
        Character().GetObject().SetPosition(spot.GetObject().Position());
        Wait(seconds);
    };
    // Stops part way through the building for the picture; the further 1.5 seconds let it finish
    // before the character moves on.
    standOn(*cells[1], 0.9);
    album.SnapNow("fight-building");
    Wait(1.5);
    standOn(*cells[2], 2.5);
    standOn(*cells[1]->Pad(), 1.2);
    album.SnapNow("fight-upgrading");
    Leave();
}

void ShootZombies(Album& album) {
    Enter(GunName::AK47);
    ClearField();
    HoldFire();
    std::vector<Ref<ZombieBase>> zombies;
    for (const ZombieName kind : EnumValues<ZombieName>()) {
        // Read before the zombie is added, so it counts from 0. Rows hold four: place 5 gives 1 *
        // 2.6 - 3.9 = -1.3 across and 4.5 up.
        const int place = static_cast<int>(zombies.size());
        zombies.emplace_back(Spawn(kind, {place % 4 * 2.6f - 3.9f, place < 4 ? 7 : 4.5f}));
    }
    Wait(0.22);
    album.SnapNow("fight-zombies-born");
    Wait(0.5);
    album.SnapNow("fight-zombies-walking");
    // The share grows by 0.11 for each zombie, so the first loses 11% of its health, the second
    // 22% and the eighth 88%, which shows a range of wounds in one picture.
    for (float share = 0; ZombieBase * zombie : zombies) zombie->TakeDamage(zombie->currentHealth * (share += 0.11f));
    Frame();
    album.SnapNow("fight-zombies-hurt");
    Wait(4);
    // Read after the walk, so that the blow awaited is a fresh one and the picture falls 0.12
    // seconds after it.
    const int health = Character().currentHP;
    WaitUntil("a blow", [&] { return Character().currentHP < health; });
    Wait(0.12);
    album.SnapNow("fight-zombies-striking");
    for (ZombieBase* zombie : zombies) zombie->ForceDie();
    Wait(0.15);
    album.SnapNow("fight-zombies-dying");
    Leave();
}

void ShootSpecials(Album& album) {
    Enter(GunName::AK47);
    ClearField();
    HoldFire();
    Spawn(实验员僵尸, {-4, 3});
    Wait(0.65);
    album.SnapNow("fight-poison-thrown");
    // Adds to the earlier wait, so the pool is shot 1.5 seconds after the spawn.
    Wait(0.85);
    album.SnapNow("fight-poison-pool");
    const ZombieBase& charger = Spawn(保安僵尸, {4, -1});
    // Goes by speed rather than time, since the moment of the charge is not fixed.
    WaitUntil("a charge", [&] { return Length(charger.rb2d->Velocity()) > 5; });
    Wait(0.15);
    album.SnapNow("fight-charge");
    Leave();
}

/// A row of the three levels for each tower, at rest and then beset.
void ShootTowers(Album& album, const std::string& name, std::initializer_list<TowerName> towers) {
    Enter(GunName::AK47);
    ClearField();
    HoldFire();
    std::vector<Vec2> places;
    for (float y = 5.2f; const TowerName tower : towers) {
        for (int level = 1; level <= TowerBase::MAX_TOWER_LEVEL; ++level) {
            // Levels 1, 2 and 3 stand at -3.6, 0 and 3.6 across, and each further tower's row lies
            // 3.5 lower. The places are kept for the zombies that come after the first picture.
            Build(tower, places.emplace_back((level - 2) * 3.6f, y), level);
        }
        y -= 3.5f;
    }
    Wait(1);
    album.SnapNow(name);
    // One zombie for each tower, a little to its upper right, with enough health to last until the
    // second picture.
    for (const Vec2 place : places) Spawn(普通僵尸, place + Vec2(1.5f, 0.6f), 10);
    Wait(2.1);
    album.SnapNow(name + "-beset");
    Leave();
}

void ShootCrowd(Album& album) {
    Enter(GunName::AK47);
    ClearField();
    Build(TowerName::赤铜MK_I, {-3.5f, -1}, 2);
    Build(TowerName::晶核MK_II, {3, -3}, 3);
    Build(TowerName::油桶路障, {-5, 4}, 2);
    Build(TowerName::尖刺陷阱, {1, 3}, 3);
    Wait(1);
    for (int count = 0; count < 60; ++count) {
        // Odd counts give plain zombies and even ones go through eight kinds: count 6 gives index
        // 3, and count 16 starts again at 0.
        const ZombieName kind = count % 2 ? 普通僵尸 : EnumValues<ZombieName>()[count / 2 % 8];
        // Steps of 47 scatter the arrivals over an arc from -10 to 189 degrees: count 5 gives 235
        // % 200 - 10 = 25.
        Spawn(kind, Direction(static_cast<float>(count * 47 % 200 - 10)) * 7.f, 2);
        Wait(0.04);
        // Healing after each arrival keeps the character alive while the crowd gathers for 2.4
        // seconds.
        Character().ResetHealth();
    }
    Stick({0.3f, -1});
    Wait(0.4);
    WaitForShot();
    album.SnapNow("fight-crowd");
    Leave();
}

/// The bot's own play of a real level, at some busy moments.
void ShootPlay(Album& album) {
    constexpr int kPictures = 4;
    constexpr std::size_t kBusy = 3; ///< zombies in the gun's range
    const auto name = [](int index) { return fmt::format("fight-play-{}", index + 1); };
    // Skips the long battle when none of its pictures is wanted. If even one is, the whole play
    // runs and SnapNow does the filtering.
    if (std::ranges::none_of(std::views::iota(0, kPictures), [&](int i) { return album.Wants(name(i)); })) return;
    PlayerData::equalmentWeapon = GunName::MAC10;
    StartBattle(LevelName::第九关);
    for (int taken = 0;
         taken < kPictures && !BattleFlow::IsOpen<LevelFailedPanel>() && !BattleFlow::IsOpen<LevelCompletePanel>();) {
        FightFor(1);
        // A held battle or a thin crowd is passed over, and the bot fights on before the next
        // look. The loop ends early on a win or a loss, so fewer than four pictures may come out.
        if (BattleFlow::IsHeld() || Character().playerWeapon->enemiesInRange.size() < kBusy) continue;
        album.SnapNow(name(taken++));
        FightFor(25);
    }
    Leave();
}

/// Every kind of zombie on a map of each theme, under the tint of each difficulty.
void ShootThemes(Album& album) {
    // The pictures are named by theme, not by level, so two levels of one theme here would
    // overwrite each other's files.
    constexpr int kLevels[] = {3, 12, 22, 35, 41};
    for (const int level : kLevels) {
        for (const Difficulty difficulty : EnumValues<Difficulty>()) {
            const std::string name = fmt::format("theme-{}-{}", MapTheme::NameForLevel(level), difficulty);
            if (!album.Wants(name)) continue;
            StartBattle(static_cast<LevelName>(level), difficulty);
            // Stops the waves without calling ClearField, so the level's own cells stay in view.
            MapManager::I()->ClearAllWaveTimer();
            for (float degrees = 0; const ZombieName kind : EnumValues<ZombieName>()) {
                // The angle is raised before use, so the first kind stands at 45 degrees and the
                // eighth at 360, on a ring around the character.
                Spawn(kind, Character().GetObject().Position() + Direction(degrees += 45) * 5.f, 5);
            }
            Wait(0.7);
            album.SnapNow(name);
            Leave();
        }
    }
}

} // namespace

void ShootFight(Album& album) {
    using enum TowerName;
    const GunName equipped = PlayerData::equalmentWeapon;
    const LevelName level = PlayerData::currentLevel;
    // The staged field takes the place of the first level's map, which Enter starts.
    // RegisterMapTemplates must run before ShootPlay and ShootThemes, which need the real maps.
    RegisterMap("Map/level01", Field());

    ShootGunTypes(album);
    ShootCells(album);
    ShootZombies(album);
    ShootSpecials(album);
    ShootTowers(album, "fight-weapons", {尖刺陷阱, 捕兽夹, 赤铜MK_I, 晶核MK_II});
    ShootTowers(album, "fight-defences", {油桶路障, 鸡腿诱饵, 烤鸡诱饵});
    ShootCrowd(album);

    RegisterMapTemplates();
    ShootPlay(album);
    ShootThemes(album);

    PlayerData::equalmentWeapon = equipped;
    PlayerData::SetCurrentLevel(level);
}

} // namespace holdout::playtest

// The busiest moment of a level that the bot really plays. The README shows it.

#include "battle/control/MapManager.h"
#include "battle/map/TowerCell.h"
#include "battle/screens/BattleFlow.h"
#include "battle/units/Collision.h"
#include "battle/units/PlayerController.h"
#include "data/PlayerData.h"
#include "engine/render/Camera.h"
#include "playtest/bot/Bot.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Profiles.h"
#include "playtest/driver/Sight.h"
#include "playtest/gallery/Pictures.h"

namespace holdout::playtest {
namespace {

constexpr const char* kName = "siege";

/// How much there is to see, away from the HUD and the joystick. Nothing counts between shots, under a popup, or while
/// the character has his back turned.
int Bustle() {
    const PlayerController& player = *PlayerController::I();
    if (player.lastPlayerDirection == PlayerDireaction::Up) return 0;
    const GunBase& gun = *player.playerWeapon;
    if (Time::Now() - gun.lastShootTime > 2.5 * kFrameSeconds || OpenPanels().size() > 1) return 0;
    const Rect view = Ref<Camera>(Camera::Main())->View();
    const Rect middle = Rect::Around(view.Center(), view.Size() * Vec2(0.85f, 0.62f));
    std::vector<Object*> zombies;
    Object::FindAllWithTag(Tags::kEnemy, zombies);
    const auto shows = [&](const Object* object) { return middle.Contains(object->Position()); };
    const auto showsTower = [&](const TowerCell* cell) { return !cell->CanBuild() && shows(&cell->GetObject()); };
    return static_cast<int>(std::ranges::count_if(zombies, shows) *
                            (1 + std::ranges::count_if(MapManager::I()->TowerCells(), showsTower)));
}

} // namespace

void ShootSiege(Album& album) {
    if (!album.Wants(kName)) return;
    const GunName equipped = std::exchange(PlayerData::equalmentWeapon, GunName::AK47);
    const LevelName level = PlayerData::currentLevel;
    StartBattle(LevelName::第十关);
    {
        int toBeat = 0;
        const FrameWatcher watcher([&] {
            const int bustle = Bustle();
            if (bustle <= toBeat) return;
            toBeat = bustle + bustle / 8;
            album.SnapNow(kName);
        });
        Fight();
    }
    BattleFlow::LeaveForHome();
    WaitForScene();
    PlayerData::equalmentWeapon = equipped;
    PlayerData::SetCurrentLevel(level);
}

} // namespace holdout::playtest

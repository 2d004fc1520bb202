/*
 * Registers the battle's templates and puts its scene together: an object for each manager, the
 * character, and a camera that follows it. The managers do their own setup in later callbacks, so
 * what counts here is the order of creation and the references handed to GameManager, which its
 * first frame uses.
 */
#include "battle/control/BattleScene.h"

#include "battle/combat/OneOutOfThreeManager.h"
#include "battle/control/AStarPathManager.h"
#include "battle/control/GameManager.h"
#include "battle/control/PoolManager.h"
#include "battle/control/TowerManager.h"
#include "battle/map/Levels.h"
#include "battle/map/TowerCell.h"
#include "battle/screens/BattleScreens.h"
#include "battle/units/Collision.h"
#include "battle/units/UnitTemplates.h"
#include "data/GameConfig.h"
#include "framework/QoviTimerManager.h"
#include "ui/kit/Theme.h"

namespace holdout {
namespace {

template <class Manager>
Manager& AddManager() {
    return Object::Create(TypeName(typeid(Manager))).Add<Manager>();
}

Object* AddCharacter() {
    const PrefabConfig* prefabs = GameConfig::PrefabConfig();
    if (prefabs && prefabs->playerPrefab) return &prefabs->playerPrefab->Instantiate();
    // The scene is still built after this, with a camera that has no target.
    Log::Error("The battle has no template for the character");
    return nullptr;
}

CameraConfiner& AddCamera(Object* target) {
    Object& camera = Object::Create("Main Camera");
    camera.Add<Camera>().background = Theme::kInk;
    camera.Add<CameraFollow>().target = target;
    return camera.Add<CameraConfiner>();
}

} // namespace

void RegisterBattleTemplates() {
    RegisterMapTemplates();
    RegisterTowerCellTemplate();
    RegisterUnitTemplates();
    RegisterBattleScreenTemplates();
}

void BuildBattleScene() {
    AddManager<QoviTimerManager>();
    // Before the pools, whose health bars and numbers look for its canvas as they are made, and before the offers,
    // which read the character that its first frame sets up.
    GameManager& game = AddManager<GameManager>();
    game.healthBarCanvas = Object::Create("HealthBarCanvas").Add<Canvas>(Canvas::Space::World);
    AddManager<TowerManager>();
    // AStarPathManager::Init looks for the grid on its own object, so both components share one.
    AddManager<AStarPathManager>().GetObject().Add<PathGrid>().obstacleTag = Tags::kObstacle;
    // The confiner has no shape yet; GameManager::InitMap supplies it once the map exists.
    game.cameraConfiner2D = AddCamera(AddCharacter());
    AddManager<PoolManager>();
    AddManager<OneOutOfThreeManager>();
}

} // namespace holdout

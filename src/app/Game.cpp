#include "app/Game.h"

#include "battle/control/BattleScene.h"
#include "engine/scene/Scenes.h"
#include "meta/HomeScreens.h"
#include "meta/MetaTemplates.h"
#include "services/ServiceTemplates.h"
#include "ui/UIManager.h"
#include "ui/UiTemplates.h"

namespace holdout {
namespace {

void BuildBootScene() { Template::Find(VorqLoading::kTemplate)->Instantiate(); }

// Everything on the home screen is a panel. On a return from battle this second manager removes itself.
void BuildHomeScene() {
    Object::Create("UIManager", nullptr, [](Object& root) { root.Add<UIManager>(); });
}

} // namespace

void SetUpGame() {
    RegisterServiceTemplates();
    RegisterUiTemplates();
    RegisterBattleTemplates();
    RegisterMetaTemplates();
    InstallHomeScreens();

    Scenes::Register("Boot", BuildBootScene);
    Scenes::Register("Home", BuildHomeScene);
    Scenes::Register("Game", BuildBattleScene);
    Scenes::Load("Boot");
}

} // namespace holdout

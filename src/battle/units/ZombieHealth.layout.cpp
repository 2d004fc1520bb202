#include "battle/units/ZombieHealth.h"

#include "battle/units/UnitTemplates.h"
#include "battle/units/WorldGui.h"

namespace holdout {

void RegisterZombieHealthTemplate() {
    Template::Register<ZombieHealth>("ZombieHealth", [](Object& root, ZombieHealth& bar) {
        bar.fillImage = WorldGui::DressHealthBar(root, 64, "ui/bar_red");
        bar.healthBarOffset = {0, -0.6f};
    });
}

} // namespace holdout

/*
 * Gives GameConfig the loader of the bonus pools and has the battle's panels and the bonus card
 * register their templates, which is all the setup these screens get here.
 */
#include "battle/screens/BattleScreens.h"

#include "battle/combat/OneOutOfThreeConfig.h"
#include "battle/screens/GamePanel.h"
#include "battle/screens/LevelCompletePanel.h"
#include "battle/screens/LevelFailedPanel.h"
#include "battle/screens/OneOutOfThreeItem.h"
#include "battle/screens/OneOutOfThreePanel.h"
#include "battle/screens/PackPanel.h"
#include "battle/screens/PausePanel.h"
#include "data/GameConfig.h"

namespace holdout {

void RegisterBattleScreenTemplates() {
    // Only the function's address is stored, so no pool is loaded by this line.
    GameConfig::oneOutOfThreeLoader = &OneOutOfThreeConfig::Load;
    GamePanel::RegisterTemplate();
    LevelCompletePanel::RegisterTemplate();
    LevelFailedPanel::RegisterTemplate();
    OneOutOfThreeItem::RegisterTemplate();
    OneOutOfThreePanel::RegisterTemplate();
    PackPanel::RegisterTemplate();
    PausePanel::RegisterTemplate();
}

} // namespace holdout

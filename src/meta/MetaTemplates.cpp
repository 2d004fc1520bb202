/*
 * Registers the home scene's panels and items, one explicit call per class, in the order written.
 * The function keeps no state of its own. Nothing here discovers classes, so a new panel or item
 * needs its own call.
 */
#include "meta/MetaTemplates.h"

#include "meta/equipment/BuildPanel.h"
#include "meta/equipment/CharacterPanel.h"
#include "meta/equipment/CodexPanel.h"
#include "meta/equipment/GunInfoPanel.h"
#include "meta/equipment/GunPanel.h"
#include "meta/equipment/TowerInfoPanel.h"
#include "meta/home/BGPanel.h"
#include "meta/home/HeaderPanel.h"
#include "meta/home/HomePanel.h"
#include "meta/home/LevelRewardItem.h"
#include "meta/home/LevelRewardPanel.h"
#include "meta/home/NavigationPanel.h"
#include "meta/home/SettingPanel.h"
#include "meta/rewards/SevenDayPanel.h"
#include "meta/rewards/SharePanel.h"
#include "meta/rewards/SignInPanel.h"
#include "meta/rewards/SupplyPanel.h"
#include "meta/shop/OpenBoxPanel.h"
#include "meta/shop/ShopPanel.h"
#include "meta/tasks/TaskPanel.h"
#include "meta/tutorial/TurorialPanel.h"

namespace holdout {

void RegisterMetaTemplates() {
    // Home
    BGPanel::RegisterTemplate();
    // Together with BGPanel and NavigationPanel, this is what OpenHome opens by type.
    HeaderPanel::RegisterTemplate();
    NavigationPanel::RegisterTemplate();
    HomePanel::RegisterTemplate();
    LevelList::RegisterTemplates();
    // The item is registered ahead of the panel that follows it, an order the task and check-in
    // groups below keep too.
    LevelRewardItem::RegisterTemplate();
    LevelRewardPanel::RegisterTemplate();

    // Guns and the tutorial
    GunPanel::RegisterTemplate();
    // The start-up callback openTutorial opens this panel by type.
    TurorialPanel::RegisterTemplate();

    // Towers, the character and the upgrade popups
    BuildPanel::RegisterTemplate();
    CharacterPanel::RegisterTemplate();
    GunInfoPanel::RegisterTemplate();
    // BuildPanel::OnClickUpgrade opens this popup by type and hands it the selected tower's
    // configuration.
    TowerInfoPanel::RegisterTemplate();
    CodexPanel::RegisterTemplate();
    SettingPanel::RegisterTemplate();

    // Shop
    ShopPanel::RegisterTemplate();
    OpenBoxPanel::RegisterTemplate();

    // Tasks and rewards
    TaskItem::RegisterTemplate();
    TaskRewardItem::RegisterTemplate();
    TaskPanel::RegisterTemplate();
    CheckInCell::RegisterTemplate();
    SignInPanel::RegisterTemplate();
    SevenDayPanel::RegisterTemplate();
    SupplyPanel::RegisterTemplate();
    SharePanel::RegisterTemplate();
}

} // namespace holdout

/*
 * Registers this group of templates in one call, which must precede the panel manager's creation
 * because the manager copies the panel catalogue once, in OnCreate.
 */
#include "ui/UiTemplates.h"

#include "ui/FlyIconPanel.h"
#include "ui/GetRewardPanel.h"
#include "ui/MaskPanel.h"
#include "ui/SceneLoadingPanel.h"
#include "ui/TipPopup.h"

namespace holdout {

void RegisterUiTemplates() {
    FlyIconPanel::RegisterTemplate();
    GetRewardPanel::RegisterTemplate();
    MaskPanel::RegisterTemplate();
    RewardItem::RegisterTemplate();
    SceneLoadingPanel::RegisterTemplate();
    TipPopup::RegisterTemplate();
}

} // namespace holdout

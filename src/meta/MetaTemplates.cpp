#include "meta/MetaTemplates.h"

namespace holdout {

void RegisterMetaTemplates() {
    // Home

    // Guns and the tutorial

    // Towers, the character and the upgrade popups

    // Shop

    // Tasks and rewards
}

} // namespace holdout

/*
 * Forwards to one registration function for each group of templates, so that a single call covers
 * them all and new groups are added here.
 */
#include "battle/units/UnitTemplates.h"

#include "battle/effects/EffectTemplates.h"

namespace holdout {

void RegisterUnitTemplates() {
    RegisterPlayerTemplate();
    RegisterGunTemplates();
    RegisterBulletTemplate();
    RegisterZombieTemplates();
    RegisterPosionTemplate();
    RegisterZombieHealthTemplate();
    RegisterEnemyIndicatorTemplate();
    RegisterTowerTemplates();
    RegisterSkeletonEffectTemplates();
    RegisterAttackNumEffectTemplate();
}

} // namespace holdout

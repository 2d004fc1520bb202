#include "battle/effects/AttackNumEffect.h"

#include "battle/effects/EffectTemplates.h"
#include "battle/units/WorldGui.h"

namespace holdout {

void RegisterAttackNumEffectTemplate() {
    Template::Register<AttackNumEffect>("AttackNumEffect", [](Object& root, AttackNumEffect& number) {
        root.SetLocalScale(WorldGui::kUnitsPerPoint);
        number._txtNum = WorldGui::AddNumber(root, 29);
        number._critScale = 1.4f;
        // From the head upwards, and gone soon, so that a fast gun does not bury its target in numbers.
        number._offset = {0, 0.9f};
        number._floatDistance = 0.8f;
        number._floatDuration = 0.4f;
        number._floatDurationJitter = 0.08f;
        number._holdDuration = 0.05f;
        number._fadeDuration = 0.15f;
    });
}

} // namespace holdout

#pragma once

namespace holdout {

// Called by `RegisterUnitTemplates`.
void RegisterSkeletonEffectTemplates();
void RegisterAttackNumEffectTemplate();

} // namespace holdout

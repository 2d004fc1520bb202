/*
 * Registers the templates of the four skeleton effects, which differ in component, skeleton,
 * sorting layer and order and share one builder.
 */
#include "battle/effects/SkeletonEffect.h"

#include "battle/effects/DeathEffect.h"
#include "battle/effects/EffectTemplates.h"
#include "battle/effects/HitEffect.h"
#include "battle/effects/MoveEffect.h"
#include "battle/effects/SpawnEffect.h"

namespace holdout {
namespace {

template <class Kind>
void RegisterEffect(std::string name, std::string_view skeleton, SortingLayer layer, int order = 0) {
    // Captured by value, as the builder may run after this function has returned. `skeleton` is
    // only a view, so its text must outlive the template, as the literals below do.
    Template::Register<Kind>(std::move(name), [=](Object& root, SkeletonEffect& effect) {
        effect.spawnAnimation = root.Add<SkeletonRenderer>(SkeletonData::Get(skeleton));
        effect.spawnAnimation->sortingLayer = layer;
        effect.spawnAnimation->sortingOrder = order;
    });
}

} // namespace

void RegisterSkeletonEffectTemplates() {
    RegisterEffect<SpawnEffect>("SpawnEffect", "effects/spawn", SortingLayer::Default, 30);
    RegisterEffect<DeathEffect>("DeathEffect", "effects/death", SortingLayer::Effects, -1);
    RegisterEffect<HitEffect>("HitEffect", "effects/hit_zombie", SortingLayer::Effects, 1);
    RegisterEffect<MoveEffect>("MoveEffect", "effects/footstep", SortingLayer::Upright);
}

} // namespace holdout

/*
 * Builds drop shadows as darkened copies of the sprites below the generator's object. A walk down
 * the tree gathers the renderers that may cast, and each then gets a shadow object with the same
 * picture, set lower and on the shadow layer. Shadows are recognised by their child name as well
 * as by the list of those made, so clearing also finds ones that the list does not hold.
 */
#include "battle/map/ShadowGenerator.h"

namespace holdout {
namespace {

bool NameHas(const Object& object, std::string_view word) { return object.Name().find(word) != std::string::npos; }

float ShadowScale(const Object& source) {
    if (source.Name() == ShadowGenerator::kObstacle) return 0.78f;
    return source.Name() == ShadowGenerator::kFence ? 1.4f : 1;
}

} // namespace

void ShadowGenerator::CollectSpriteRenderers(const Object& root, std::vector<SpriteRenderer*>& results, bool inEnv) {
    if (root.Name() == kBackground) return;
    // Set before the test below and passed down, so an environment object and its descendants cast
    // only where their own name holds the grass word.
    inEnv = inEnv || NameHas(root, kEnvironment);
    SpriteRenderer* renderer = FindRepresentativeSprite(root);
    if (renderer && (!inEnv || NameHas(root, kGrass))) results.push_back(renderer);
    for (const Object* child : root.Children()) CollectSpriteRenderers(*child, results, inEnv);
}

void ShadowGenerator::CollectShadowChildren(const Object& root, std::vector<Ref<Object>>& results) const {
    if (root.Name() == kBackground) return;
    for (Object* child : root.Children()) {
        if (child->Name() == shadowChildName) results.emplace_back(child);
        CollectShadowChildren(*child, results);
    }
}

void ShadowGenerator::GenerateShadows() {
    ClearShadows();
    std::vector<SpriteRenderer*> sources;
    // All sources are gathered before the first shadow is added, so no new shadow is taken for a
    // source and the child lists do not change while they are walked.
    CollectSpriteRenderers(GetObject(), sources, false);
    for (const SpriteRenderer* source : sources) CastShadow(*source);
}

void ShadowGenerator::CastShadow(const SpriteRenderer& source) {
    const Object& caster = source.GetObject();
    Object* existing = caster.Find(shadowChildName);
    Object& shadow = existing ? *existing : GetObject().AddChild(shadowChildName);
    _generatedShadows.emplace_back(shadow);

    auto& renderer = shadow.GetOrAdd<SpriteRenderer>();
    renderer.sprite = source.sprite;
    renderer.flipX = source.flipX;
    renderer.flipY = source.flipY;
    renderer.color = kBlack.WithAlpha(shadowAlpha);
    renderer.sortingLayer = SortingLayer::Shadow;
    renderer.sortingOrder = source.sortingOrder - 1;

    shadow.SetPosition(caster.Position() - Vec2(0, shadowDistance));
    shadow.SetRotation(caster.Rotation());
    // Dividing by the parent's scale turns a world scale into a local one: an obstacle at world
    // scale 2 under a parent at 2 gets 2 * 0.78 / 2 = 0.78.
    shadow.SetLocalScale(caster.WorldScale() * ShadowScale(caster) / shadow.Parent()->WorldScale());
}

void ShadowGenerator::ClearShadows() {
    CollectShadowChildren(GetObject(), _generatedShadows);
    // At once: a shadow that lingered until the end of the frame would cast a shadow of its own.
    for (const Ref<Object>& shadow : _generatedShadows) {
        // A shadow can be listed twice, once by CastShadow and once by the search, so each
        // reference is tested before use.
        if (shadow) shadow->DestroyNow();
    }
    _generatedShadows.clear();
}

} // namespace holdout

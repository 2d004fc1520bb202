/*
 * Colours the ring's labels so that the type in the centre stands out, either at once or by fades.
 * The caches, keyed by the number of the type, hold each label's text with the colour it had when
 * first looked up, and a text leaving the centre goes back to that colour. They must therefore be
 * filled before anything is highlighted.
 */
#include "meta/equipment/GunPanel.h"

namespace holdout {

void GunPanel::BuildTextCache() {
    indexToTextCache.clear();
    for (const GunType type : EnumValues<GunType>()) GetTextByGunType(type);
}

void GunPanel::BuildOutlineCache() {
    indexToOutlineCache.clear();
    for (const GunType type : EnumValues<GunType>()) GetOutlineByGunType(type);
}

GunPanel::CachedLabel GunPanel::GetTextByGunType(GunType type) {
    return LookUpLabel(indexToTextCache, type, &Text::color, kWhite);
}

GunPanel::CachedLabel GunPanel::GetOutlineByGunType(GunType type) {
    return LookUpLabel(indexToOutlineCache, type, &Text::outlineColor, kBlack);
}

GunPanel::CachedLabel GunPanel::LookUpLabel(std::map<int, CachedLabel>& cache, GunType type, Color Text::*color,
                                            Color fallback) {
    const Object* label = LabelOf(type);
    Text* text = label ? label->GetInChildren<Text>() : nullptr;
    if (!text) return {nullptr, fallback};
    // `try_emplace` keeps an existing entry, so a colour read later, highlighted or in mid-fade,
    // does not replace the first one.
    return cache.try_emplace(ToInt(type), CachedLabel{text, text->*color}).first->second;
}

void GunPanel::ApplyInitialTextHighlight() {
    for (auto* fades : {&textColorTweens, &outlineColorTweens}) {
        // A fade left running would write over the colours set below.
        for (const auto& [type, fade] : *fades) fade.Kill();
        fades->clear();
    }
    for (const GunType type : EnumValues<GunType>()) ShowHighlight(type, type == currentSelectGunType);
}

void GunPanel::ShowHighlight(GunType type, bool isCenter) {
    if (const auto [text, color] = GetTextByGunType(type); text) text->color = isCenter ? highlightColor : color;
    if (Text* outline = GetOutlineByGunType(type).text) {
        outline->outlineColor = isCenter ? centerOutlineColor : otherOutlineColor;
    }
}

void GunPanel::FadeHighlight(GunType from, GunType to) {
    const auto lasting = [this](float duration) { return duration > 0 ? duration : rightClickDuration; };
    FadeTextToWhite(to, lasting(highlightFadeInDuration));
    FadeTextToOriginal(from, lasting(highlightFadeOutDuration));
    FadeOutlineToCenterColor(to, lasting(outlineFadeInDuration));
    FadeOutlineToOtherColor(from, lasting(outlineFadeOutDuration));
}

void GunPanel::FadeText(GunType type, Color to, float duration) {
    Text* text = GetTextByGunType(type).text;
    if (!text) return;
    // The type's earlier fade is killed, or two would write the same colour. Fades are not part of
    // `_ringMove`: one that lasts longer than the move can still be running at the next step.
    std::exchange(textColorTweens[type], Tween::Field(*text, text->color, to, duration).With(highlightEase)).Kill();
}

void GunPanel::FadeOutline(GunType type, Color to, float duration) {
    Text* text = GetOutlineByGunType(type).text;
    if (!text) return;
    const Tween fade = Tween::Field(*text, text->outlineColor, to, duration).With(outlineEase);
    std::exchange(outlineColorTweens[type], fade).Kill();
}

} // namespace holdout

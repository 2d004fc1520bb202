/*
 * Animates the stat rows: a staggered pulse when the page opens, and the longer flow after an
 * upgrade. Both collect their tweens in animationTweens, so StopAllStatsAnimations can cancel them
 * together before a new one starts. The upgrade flow is closed by a separate timer that calls
 * FinishUpgradeFlow, which restores the gains, redraws the page from the new level and runs the
 * experience bar down. Resting positions have to be cached before the gains first move, as later
 * resets depend on them.
 */
#include "meta/equipment/CharacterPanel.h"

#include "ui/Motions.h"

namespace holdout {
namespace {

// The rows' pulse on opening.
constexpr float kPulseStagger = 0.1f;

// The upgrade: the gains swell and rise, the values count up, and the bar runs down to what is left.
constexpr float kGainScale = 1.1f, kGainAlpha = 0.3f;
constexpr float kGainSwellSeconds = 0.3f, kGainRiseSeconds = 0.2f;
// The delay equals swell plus rise, 0.3 + 0.2, so the count starts when the gains have finished
// rising. It ends at 1.0, before the flow closes at 1.12.
constexpr float kCountDelay = 0.5f, kCountSeconds = 0.5f;
constexpr float kFlowSeconds = 1.12f, kBarSeconds = 0.5f;

// Only the first call with parts records anything; a later one could catch them in mid-flight. An
// empty reference still gets a zero entry, so positions and parts keep the same indexes.
template <class Part>
void CachePositions(const std::vector<Ref<Part>>& parts, std::vector<Vec2>& positions) {
    if (!positions.empty()) return;
    for (const Ref<Part>& part : parts) positions.push_back(part ? part->GetObject().AnchoredPosition() : Vec2(0));
}

template <class Part>
void PutBack(const std::vector<Ref<Part>>& parts, const std::vector<Vec2>& positions) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i]) continue;
        if (i < positions.size()) parts[i]->GetObject().SetAnchoredPosition(positions[i]);
        parts[i]->GetObject().SetLocalScale(1);
    }
}

template <class Part>
void Reveal(const std::vector<Ref<Part>>& parts) {
    for (const Ref<Part>& part : parts) {
        if (!part) continue;
        part->GetObject().Parent()->SetActive(true);
        part->color.a = 1;
    }
}

} // namespace

void CharacterPanel::statsObjAnimation() {
    // Also when `isAnimating` is clear: the end of an earlier upgrade clears it under a running pulse.
    StopAllStatsAnimations();
    isAnimating = !statsObj.empty();
    for (std::size_t i = 0; i < statsObj.size(); ++i) {
        const float delay = kPulseStagger * static_cast<float>(i);
        if (statsObj[i]) animationTweens.push_back(PlaystatsObjAnimation(*statsObj[i], delay));
    }
}

Tween CharacterPanel::PlaystatsObjAnimation(Object& row, float delay) {
    return Motions::Pulse(row, Motions::kGreeting, delay);
}

void CharacterPanel::PlayUpgradeFlowAnimation(std::span<const int> curVals, std::span<const int> nxtVals,
                                              float riseDistance) {
    EnsureCacheOriginalPositions();
    StopAllStatsAnimations();
    isAnimating = true;

    for (std::size_t i = 0; i < characterStatsUpgradeValues.size(); ++i) {
        RaiseGain(characterStatsUpgradeValues[i], upgradeValueOriginalPos[i], riseDistance);
        if (i < characterStatsUpgradeIcons.size()) {
            RaiseGain(characterStatsUpgradeIcons[i], upgradeIconOriginalPos[i], riseDistance);
        }
    }
    // The shortest of the three lists sets the limit, since ShowStat does not check its index.
    // Stats that do not change get no count.
    for (std::size_t i = 0; i < std::min({characterStatsValueTexts.size(), curVals.size(), nxtVals.size()}); ++i) {
        if (curVals[i] == nxtVals[i]) continue;
        const auto show = [this, i](int value) { ShowStat(i, value); };
        animationTweens.push_back(
            Tween::Count(curVals[i], nxtVals[i], kCountSeconds, {this, show}).With(Ease::Linear).Delay(kCountDelay));
    }
    // Not among `animationTweens`: it puts the gains back even when the screen has been closed meanwhile.
    Tween::After(kFlowSeconds, {this, &CharacterPanel::FinishUpgradeFlow});
}

void CharacterPanel::RaiseGain(Graphic* part, Vec2 rest, float riseDistance) {
    if (!part) return;
    Object& object = part->GetObject();
    // The text and its arrow share this holder, so whichever sequence completes first hides both.
    const auto hide = [holder = Ref<Object>(object.Parent())] { holder->SetActive(false); };
    animationTweens.push_back(
        Tween::Sequence()
            .Append(Tween::Scale(object, kGainScale, kGainSwellSeconds))
            .Append(Tween::AnchoredMoveY(object, rest.y + riseDistance, kGainRiseSeconds).With(Ease::OutCubic))
            .Join(Tween::Field(*part, part->color.a, kGainAlpha, kGainRiseSeconds))
            .OnComplete({this, hide}));
}

void CharacterPanel::FinishUpgradeFlow() {
    // Revealing must come before UpdateView, which then hides the holders of stats without a
    // further gain. The other way round, those would reappear.
    Reveal(characterStatsUpgradeValues);
    Reveal(characterStatsUpgradeIcons);
    UpdateView();
    ResetUpgradeTransformsToOriginal();
    isAnimating = false;

    Image* bar = characterCurrentExpFillImage;
    if (!bar) return;
    // UpdateView has just set the bar to its final fraction, so it is filled again to have
    // something to run down: with 30 of 120 left it goes from 1 to 0.25.
    bar->fillAmount = 1;
    // A run-down from an earlier upgrade may still be active, and both would write the same field.
    Tween::Kill(*bar);
    Tween::Field(*bar, bar->fillAmount, ExpFraction(), kBarSeconds).With(Ease::OutCubic);
}

// Killing a pulse leaves its row at whatever scale it had reached, hence the reset to 1. Moved
// gains are not put back here; that is up to ResetUpgradeTransformsToOriginal.
void CharacterPanel::StopAllStatsAnimations() {
    for (const Tween tween : animationTweens) tween.Kill();
    animationTweens.clear();
    for (const Ref<Object>& row : statsObj) {
        if (row) row->SetLocalScale(1);
    }
    isAnimating = false;
}

void CharacterPanel::EnsureCacheOriginalPositions() {
    CachePositions(characterStatsUpgradeValues, upgradeValueOriginalPos);
    CachePositions(characterStatsUpgradeIcons, upgradeIconOriginalPos);
}

void CharacterPanel::ResetUpgradeTransformsToOriginal() {
    PutBack(characterStatsUpgradeValues, upgradeValueOriginalPos);
    PutBack(characterStatsUpgradeIcons, upgradeIconOriginalPos);
}

} // namespace holdout

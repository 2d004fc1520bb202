/*
 * Displays an item's upgrade state and runs the purchase for the popups derived from it. A derived
 * class fills the display through ShowItem, UpdateWeaponTypeDisplay and ShowStanding, and supplies
 * the Standing that a click is judged by. OnClickUpgrade wraps the payment in an action and hands
 * it to PlayUpgradeAnimation, where a timer runs it after the gains have slid onto the current
 * values. The flag _isUpgradeAnimating holds off further purchases meanwhile, and the tween list
 * owns everything that must stop when the popup closes.
 */
#include "meta/equipment/UpgradePopup.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "ui/ButtonScaleAnimator.h"
#include "ui/TipPopup.h"
#include "ui/UIManager.h"

namespace holdout {
namespace {

constexpr float kPictureScale = 0.67f;
constexpr float kPictureMargin = 8, kCanvasPixelsPerUnit = 100;
constexpr float kSlideSeconds = 0.28f, kUpgradeSeconds = 0.3f;
// Half of the last digit shown with one decimal: 0.04 would print as "0.0", while 0.06 prints as
// "0.1".
constexpr float kSmallestGain = 0.05f;

/// The nearest entry of a list by quality; null when the list is empty.
template <class T>
const T* OfQuality(const std::vector<T>& list, Quality quality) {
    if (list.empty()) return nullptr;
    // Qualities count from 1 and indexes from 0. In a list of three, quality 1 takes index 0 and
    // quality 5 takes index 2. The size is made signed because std::clamp needs three values of
    // one type.
    return &list[std::clamp(ToInt(quality) - 1, 0, static_cast<int>(list.size()) - 1)];
}

void ShowQuality(Image* image, const std::vector<const Sprite*>& sprites, Quality quality) {
    // The list holds pointers, so this is a pointer to an entry, null only for an empty list; the
    // image then keeps its sprite.
    const auto* sprite = OfQuality(sprites, quality);
    if (image && sprite) image->sprite = *sprite;
}

Object* ParentOf(const Text* text) { return text ? text->GetObject().Parent() : nullptr; }

/// Shows a text together with its box, or hides both when it is empty.
void ShowBoxed(Text* text, std::string_view value) {
    if (!text) return;
    // A text without a parent is switched on and off itself.
    Object* box = ParentOf(text);
    (box ? *box : text->GetObject()).SetActive(!value.empty());
    text->SetText(value);
}

} // namespace

void UpgradePopup::OnCreate() { ButtonScaleAnimator::AttachEventTriggers(animationButtons); }

// The reset also kills the timer that carries the payment, so nothing is charged. The flag must be
// cleared here because the timer's own ending, which normally clears it, will not run.
void UpgradePopup::OnPanelClosed() {
    ResetUpgradeAnimationState();
    _isUpgradeAnimating = false;
}

void UpgradePopup::OnClickClose() { UIManager::Instance()->ClosePanel(); }

void UpgradePopup::OnClickUpgrade() {
    const std::optional<Standing> standing = CurrentStanding();
    if (!standing) return;
    // The order decides which tip appears: a top-level item says so even during an animation, and
    // a player short of both fragments and coins hears only about the fragments.
    if (IsMaxLevel(*standing)) return TipPopup::Show("已满级");
    if (_isUpgradeAnimating) return;
    if (standing->fragments < standing->fragmentsRequired) return TipPopup::Show("碎片不足");
    if (PlayerData::coin < standing->coinsRequired) return TipPopup::Show("金币不足");

    // Captures the costs by value at the click, so coins and fragments are taken at the prices of
    // the same Standing even though the action runs later.
    const auto pay = [this, fragments = standing->fragmentsRequired, coins = standing->coinsRequired] {
        if (coins > 0) PlayerData::AddCoin_Diamond_Energy(-coins, 0, 0);
        CompleteUpgrade(fragments);
    };
    PlayUpgradeAnimation({this, pay});
}

// ---- Filling

std::string UpgradePopup::LevelText(int level) { return fmt::format("Lv.{}", std::max(level, 0)); }

bool UpgradePopup::IsNoGain(float difference) { return std::abs(difference) < kSmallestGain; }

void UpgradePopup::ShowItem(std::string_view name, const Sprite* picture, Quality quality) {
    if (weaponDisplay) weaponDisplay->sprite = picture;
    AdjustWeaponDisplayLayout();
    ApplyOutlineColorsByQuality(quality);
    if (weaponName) weaponName->SetText(name);
    ShowQuality(fill, GameConfig::Sprites().gunInfoFillSprites, quality);
    ShowQuality(fillBg, GameConfig::Sprites().gunInfoFillBgSprites, quality);
}

void UpgradePopup::AdjustWeaponDisplayLayout() {
    if (!weaponDisplay || !weaponDisplay->sprite) return;
    const Sprite& sprite = *weaponDisplay->sprite;
    const Material& material = weaponDisplay->material;
    // Converts sprite pixels to canvas units: at 200 pixels per unit the factor is 0.5, so a
    // 400-pixel side becomes 200 before rim and margin are added. A sprite without a positive
    // density keeps its pixel size.
    const float unitsPerPixel = sprite.pixelsPerUnit > 0 ? kCanvasPixelsPerUnit / sprite.pixelsPerUnit : 1;
    // The outline runs along both sides, hence twice its width. The shader is read before
    // ApplyOutlineColorsByQuality sets it, which works on the first fill because the layout has
    // already chosen Outline.
    const float rim = material.shader == Shader::Outline ? 2 * material.outlineWidth : 0;
    weaponDisplay->GetObject().SetSize(sprite.Size() * unitsPerPixel + rim + kPictureMargin);
    weaponDisplay->GetObject().SetLocalScale(kPictureScale);
}

void UpgradePopup::ApplyOutlineColorsByQuality(Quality quality) {
    const Color* color = OfQuality(GameConfig::Sprites().gunInfoFillBgColors, quality);
    if (!color) return;
    for (Image* image : {weaponDisplay.Get(), weaponTypeIcon.Get()}) {
        if (!image) continue;
        image->material.shader = Shader::Outline;
        image->material.outlineColor = *color;
    }
    if (weaponName) weaponName->outlineColor = *color;
}

void UpgradePopup::UpdateWeaponTypeDisplay(std::span<const Sprite* const> typeSprites, int type, Quality quality) {
    // A type without a sprite keeps the previous icon, while the badge behind it still follows the
    // quality.
    if (weaponTypeIcon && type >= 0 && type < std::ssize(typeSprites)) weaponTypeIcon->sprite = typeSprites[type];
    ShowQuality(weaponTypeBg, GameConfig::Sprites().gunInfoGunTypeBgSprites, quality);
}

void UpgradePopup::ShowStanding(const Standing& standing) {
    UpdateLevelTexts(standing);
    UpdateFragmentProgress(standing.fragments, standing.fragmentsRequired, IsMaxLevel(standing));
    UpdateCostCoinDisplay(IsMaxLevel(standing), standing.coinsRequired);
}

void UpgradePopup::UpdateLevelTexts(const Standing& standing) {
    // Both branches become a view; the temporary string from LevelText lives until SetText
    // returns.
    if (weaponLevel) weaponLevel->SetText(IsMaxLevel(standing) ? kMaxLevelText : LevelText(standing.level));
    if (weaponNextLevel) weaponNextLevel->SetText(GetNextLevelDisplay(standing));
}

void UpgradePopup::UpdateFragmentProgress(int owned, int required, bool isMaxLevel) {
    if (fill) fill->fillAmount = isMaxLevel ? 1 : Fraction(owned, required);
    if (!weaponRequiredFragmentText) return;
    // The count is capped, so 25 fragments of 20 read "20 / 20". The top-level text needs a
    // requirement of 0, otherwise this branch wins.
    if (required > 0) {
        weaponRequiredFragmentText->Format("{} / {}", std::min(owned, required), required);
    } else {
        weaponRequiredFragmentText->SetText(isMaxLevel ? "已满级" : std::to_string(owned));
    }
}

void UpgradePopup::UpdateCostCoinDisplay(bool isMaxLevel, int coinsRequired) {
    // The empty text hides the whole price box at the top level, while a free level still shows
    // "0".
    ShowBoxed(costCoinText, isMaxLevel ? "" : std::to_string(std::max(coinsRequired, 0)));
}

void UpgradePopup::SetText(std::size_t row, std::string_view value) {
    // The row is not checked against the list's size; the caller must do that.
    if (currentAttrTexts[row]) currentAttrTexts[row]->SetText(value);
}

void UpgradePopup::SetGainText(std::size_t row, std::string_view gain) { ShowBoxed(nextAttrTexts[row], gain); }

// ---- The row animation

void UpgradePopup::PlayUpgradeAnimation(Action onEnd) {
    _isUpgradeAnimating = true;
    // The order matters: the reset puts the old boxes back using the old references and positions.
    // Only then may both be gathered anew, or a position in mid-slide would be stored as the
    // resting place.
    ResetUpgradeAnimationState();
    EnsureAttrParentRefs();
    CaptureAttrParentOriginalPositions();

    for (std::size_t row = 0; row < _nextAttrParentRts.size(); ++row) {
        Object& gain = *_nextAttrParentRts[row];
        // Hidden boxes belong to rows without a gain and take no part.
        if (!gain.ActiveSelf()) continue;
        CanvasGroup& group = *_nextAttrParentCanvasGroups[row];
        // Usable as a target because both boxes share a parent: in the template the gain slides
        // from x 210 to x 24.
        const Vec2 value = _currentAttrParentRts[row]->AnchoredPosition();
        _upgradeTweens.push_back(Tween::AnchoredMove(gain, value, kSlideSeconds).With(Ease::OutCubic));
        _upgradeTweens.push_back(Tween::Field(group, group.alpha, 0, kSlideSeconds).With(Ease::OutCubic));
    }

    // The boxes return to their places before the payment refills the popup. The flag falls last,
    // so a click during the payment is still refused.
    const auto finish = [this, onEnd = std::move(onEnd)] {
        ResetUpgradeAnimationState();
        onEnd();
        _isUpgradeAnimating = false;
    };
    // Slightly longer than the slide, 0.3 against 0.28 seconds, so the rows arrive first. Keeping
    // the timer among the tweens lets a reset cancel the payment with them.
    _upgradeTweens.push_back(Tween::After(kUpgradeSeconds, {this, finish}));
}

void UpgradePopup::ResetUpgradeAnimationState() {
    for (const Tween tween : _upgradeTweens) tween.Kill();
    _upgradeTweens.clear();
    // Counts the stored positions, which are empty before the first animation, so an early reset
    // moves nothing.
    for (std::size_t row = 0; row < _nextAttrParentOriginalPositions.size(); ++row) {
        if (Object* gain = _nextAttrParentRts[row]) gain->SetAnchoredPosition(_nextAttrParentOriginalPositions[row]);
        if (CanvasGroup* group = _nextAttrParentCanvasGroups[row]) group->alpha = 1;
    }
}

void UpgradePopup::EnsureAttrParentRefs() {
    _nextAttrParentRts.clear();
    _currentAttrParentRts.clear();
    _nextAttrParentCanvasGroups.clear();
    for (std::size_t row = 0; row < std::min(currentAttrTexts.size(), nextAttrTexts.size()); ++row) {
        Object* gain = ParentOf(nextAttrTexts[row]);
        Object* value = ParentOf(currentAttrTexts[row]);
        // A row lacking either box is left out of all three lists. They stay in step with each
        // other, but their indexes may differ from the row numbers.
        if (!gain || !value) continue;
        _nextAttrParentRts.emplace_back(gain);
        _currentAttrParentRts.emplace_back(value);
        _nextAttrParentCanvasGroups.emplace_back(gain->GetOrAdd<CanvasGroup>())->alpha = 1;
    }
}

void UpgradePopup::CaptureAttrParentOriginalPositions() {
    _nextAttrParentOriginalPositions.clear();
    for (const Ref<Object>& gain : _nextAttrParentRts) {
        _nextAttrParentOriginalPositions.push_back(gain->AnchoredPosition());
    }
}

} // namespace holdout

/*
 * Draws the state of a collectible's card from the progress that the derived class reports.
 * ShowItem sets the name and pictures and must come before the first UpdateStatus, because the
 * grey and coloured looks both start from the picture it remembers. UpdateStatus then redraws the
 * texts and bar each time, but the frame, lock and colour only when forced or when the lock state
 * differs from the one shown. Two tweens run independently: one scales the whole card, the other
 * sways the lock.
 */
#include "meta/equipment/CollectionCard.h"

#include "data/GameConfig.h"

namespace holdout {
namespace {

// Locked cards take this entry of the same list that the qualities index.
constexpr std::size_t kLockedFrame = 0;
/// Stands in for a grey copy that could not be made.
constexpr Color kHalfBright{0.5f, 0.5f, 0.5f, 1};

// The weights add up to 1, so white stays 255, while pure red becomes 76 (0.299 * 255 = 76.2).
// Alpha is kept, so the outline does not change.
Pixel Grey(Pixel pixel) {
    const auto luma = static_cast<std::uint8_t>(RoundToInt(0.299 * pixel.r + 0.587 * pixel.g + 0.114 * pixel.b));
    return {luma, luma, luma, pixel.a};
}

} // namespace

// Taken before any press can scale the card; the pressed size and the way back are both worked out
// from it.
void CollectionCard::OnCreate() { originalScale = GetObject().LocalScale(); }

void CollectionCard::OnDestroy() {
    scaleTween.Kill();
    unlockSwayTween.Kill();
}

void CollectionCard::ShowItem(std::string_view name, const Sprite* picture, std::span<const Sprite* const> typeSprites,
                              int type) {
    face->SetName(std::string(name));
    nameText->SetText(name);
    icon->sprite = originalIconSprite = picture;
    icon->SetNativeSize();
    // A type outside the list clears the badge instead of reading past the end.
    typeIcon->sprite = type >= 0 && type < std::ssize(typeSprites) ? typeSprites[type] : nullptr;
    typeIcon->SetNativeSize();
    // Kept from the first call only, since by a later one the icon may already show the unlockable
    // picture.
    if (lockIcon && !originalLockSprite) originalLockSprite = lockIcon->sprite;
}

void CollectionCard::UpdateStatus(bool force) {
    const std::optional<Progress> progress = CurrentProgress();
    if (!progress) return;
    // isLock starts as true, so a new card that is locked gets its look only when forced. The same
    // goes for a locked card that has just become affordable.
    if (force || isLock != (progress->level <= 0)) ShowLook(*progress);
    ShowFragments(*progress);
}

void CollectionCard::ShowLook(const Progress& progress) {
    isLock = progress.level <= 0;
    ShowFrame(isLock ? kLockedFrame : ToInt(progress.quality));
    if (lockObj) lockObj->SetActive(isLock);
    ApplySaturation(icon, isLock ? 0 : 1);
    // An item that costs nothing does not sway, though AffordsUnlock holds for it.
    ShowUnlockable(progress.AffordsUnlock() && progress.required > 0);
}

void CollectionCard::ShowFrame(std::size_t index) {
    // An index beyond the list leaves the frame as it was.
    if (index >= GameConfig::Sprites().qualitySprites.size()) return;
    const UIItemColorSprites& frame = GameConfig::Sprites().qualitySprites[index];
    bg->sprite = frame.bg;
    title->sprite = frame.head;
    sliderBg->sprite = frame.textPanel;
    fill->sprite = frame.fill;
}

void CollectionCard::ShowUnlockable(bool unlockable) {
    const Sprite* lock = unlockable ? GameConfig::Sprites().gunUnlockedIcon : originalLockSprite;
    if (lockIcon && lock) lockIcon->sprite = lock;
    unlockable ? StartUnlockSwayAnimation() : StopUnlockSwayAnimation();
}

void CollectionCard::ShowFragments(const Progress& progress) {
    // With 10 level rows, level 10 is full: there is no next price, so the bare fragment count is
    // shown beside a full bar. At level 3 with 12 of 20 fragments the texts are LV.3 and 12 / 20.
    if (progress.levelCount > 0 && progress.level >= progress.levelCount) {
        levelText->SetText("LV.MAX");
        expText->SetNumber(progress.fragments);
        fill->fillAmount = 1;
        return;
    }
    levelText->Format("LV.{}", progress.level);
    expText->Format("{} / {}", progress.fragments, progress.required);
    fill->fillAmount = Fraction(progress.fragments, progress.required);
}

void CollectionCard::ApplySaturation(Image* image, float value) {
    if (!image || !originalIconSprite) return;
    // Goes back to the coloured picture first, so that a grey one from an earlier call is never
    // the starting point.
    image->sprite = originalIconSprite;
    if (value > 0) {
        image->color = kWhite;
        return;
    }
    // The reference points into the cache, so a new copy is stored by the assignment below and
    // shared by later cards with this picture. A failed copy leaves null there and is tried again
    // next time.
    const Sprite*& grey = GraySpriteCache()[originalIconSprite];
    if (!grey) grey = CreateGrayscaleSprite(originalIconSprite);
    if (grey) {
        image->sprite = grey;
    } else {
        image->color = kHalfBright;
    }
}

const Sprite* CollectionCard::CreateGrayscaleSprite(const Sprite* source) {
    if (!source || !source->texture) return nullptr;
    const Vec2i corner(RoundToInt(source->rect.min.x), RoundToInt(source->rect.min.y));
    const Vec2i size(RoundToInt(source->Size().x), RoundToInt(source->Size().y));
    std::vector<Pixel> pixels = source->texture->ReadPixels(corner, size);
    if (pixels.empty()) return nullptr;
    std::ranges::transform(pixels, pixels.begin(), Grey);

    Sprite copy;
    copy.name = source->name + "_gray";
    copy.texture = Texture::Create(size, std::move(pixels));
    // The copy has a texture of its own, holding just the cut-out, so its rect starts at zero.
    // Pivot and pixels per unit are carried over to keep its size and place.
    copy.rect = {Vec2(0), Vec2(size)};
    copy.pivot = source->pivot;
    copy.pixelsPerUnit = source->pixelsPerUnit;
    return Sprite::Create(std::move(copy));
}

void CollectionCard::StartUnlockSwayAnimation() {
    if (!lockIcon) return;
    StopUnlockSwayAnimation(); // or the angle of a sway in progress would be taken for the rest angle
    Object& lock = lockIcon->GetObject();
    lockIconOriginalX = lock.AnchoredPosition().x;
    lockIconOriginalZ = lock.LocalRotation();
    unlockSwayTween = Tween::Sequence();
    // Three legs of 0.15 s and the pause of 0.6 s make a round of 1.05 s with the default values.
    for (const float angle : {unlockSwayAngle, -unlockSwayAngle, 0.f}) {
        unlockSwayTween.Append(Tween::Rotate(lock, angle, unlockSwayDuration).With(Ease::InOutSine));
    }
    unlockSwayTween.Wait(unlockSwayIdleInterval).Loop();
}

void CollectionCard::StopUnlockSwayAnimation() {
    // Without a sway there is no saved position or angle to put back.
    if (!unlockSwayTween || !lockIcon) return;
    unlockSwayTween.Kill();
    Object& lock = lockIcon->GetObject();
    lock.SetAnchoredPosition({lockIconOriginalX, lock.AnchoredPosition().y});
    lock.SetLocalRotation(lockIconOriginalZ);
}

Tween CollectionCard::ScaleTo(Vec2 scale) {
    // Two scale tweens at once would pull the card to different sizes.
    scaleTween.Kill();
    return scaleTween = Tween::Scale(GetObject(), scale, scaleDuration);
}

} // namespace holdout

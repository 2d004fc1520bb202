#pragma once

#include "data/Catalogues.h"
#include "engine/gui/EventTrigger.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/Engine.h"

#include <map>
#include <optional>

namespace holdout {

/// What gun and tower cards share: the locked, unlockable and unlocked looks, the fragment bar and the press effect.
class CollectionCard : public Component {
public:
    Ref<Object> face; ///< Holds all that shows, and is named after the gun or tower.
    Ref<Object> lockObj;
    bool isLock = true; ///< The locked look is the one applied.
    Ref<Image> title, icon, typeIcon, bg, sliderBg, fill, lockIcon;
    Ref<Text> nameText, expText, levelText;
    float pressedScale = 1.1f;
    float scaleDuration = 0.2f;          ///< seconds
    float unlockSwayAngle = 12;          ///< degrees either way
    float unlockSwayDuration = 0.15f;    ///< seconds for each leg
    float unlockSwayIdleInterval = 0.6f; ///< seconds between two sways

    /// Brings the texts and the bar up to date, and the look when forced or when the lock has come or gone.
    void UpdateStatus(bool force);
    /// Grey at 0 or less, otherwise in colour.
    void ApplySaturation(Image* image, float value);
    /// Null when the picture's pixels cannot be read.
    static const Sprite* CreateGrayscaleSprite(const Sprite* source);
    void StartUnlockSwayAnimation();
    void StopUnlockSwayAnimation();

    void OnCreate() override;
    void OnDestroy() override;

protected:
    /// How far the player has come with the card's gun or tower.
    struct Progress {
        Quality quality = Quality::Green;
        int level = 0; ///< 0 is locked
        int fragments = 0;
        int levelCount = 0;
        int required = 0; ///< fragments for the next level; 0 when there is none

        template <class Rows>
        static Progress Of(Quality quality, int level, int fragments, const Rows& rows) {
            const int count = static_cast<int>(rows.size()), next = std::max(level, 0);
            return {quality, level, fragments, count, next < count ? rows[next].fragmentsRequired : 0};
        }
        bool AffordsUnlock() const { return level <= 0 && levelCount > 0 && fragments >= required; }
    };
    using SpriteCache = std::map<const Sprite*, const Sprite*>;

    /// None before the card is filled.
    virtual std::optional<Progress> CurrentProgress() const = 0;
    virtual SpriteCache& GraySpriteCache() const = 0;

    /// The part of the templates that is the same.
    void BuildFace(Object& root);
    void ShowItem(std::string_view name, const Sprite* picture, std::span<const Sprite* const> typeSprites, int type);
    /// Replaces the running press or release.
    Tween ScaleTo(Vec2 scale);
    Vec2 PressedScale() const { return originalScale * pressedScale; }

    const Sprite* originalIconSprite = nullptr;
    Vec2 originalScale{1};
    Tween scaleTween;

private:
    void ShowLook(const Progress& progress);
    void ShowFrame(std::size_t index);
    void ShowUnlockable(bool unlockable);
    void ShowFragments(const Progress& progress);

    Tween unlockSwayTween;
    float lockIconOriginalX = 0, lockIconOriginalZ = 0;
    const Sprite* originalLockSprite = nullptr;
};

} // namespace holdout

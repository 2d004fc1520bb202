#pragma once

#include "data/Enums.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/Engine.h"

namespace holdout {

/// One reward in the chest popup or the share popup: its icon, its amount and a tick.
class LevelRewardItem final : public Component {
public:
    static constexpr std::string_view kTemplate = "LevelRewardItem";
    static constexpr Vec2 kSize{128, 128};

    Ref<Image> rewardImage;
    Ref<Text> rewardText;
    Ref<Object> check;

    void Init(BonusRType rewardType, const Sprite* sprite, std::string_view text, bool ischeck);
    /// With that reward's own icon.
    void Show(BonusRType rewardType, int amount, bool ischeck);

    static void RegisterTemplate();
};

} // namespace holdout

#pragma once

#include "data/Enums.h"
#include "engine/gui/Image.h"
#include "engine/gui/SkeletonGraphic.h"
#include "engine/gui/Text.h"
#include "framework/Engine.h"

namespace holdout {

/// Shows one reward: its icon on its quality's colour, its count and its name. Its template is "RewardItem".
class RewardItem final : public Component {
public:
    static constexpr std::string_view kTemplate = "RewardItem";
    /// Of the template, the name below the frame included.
    static constexpr Vec2 kSize{132, 168};

    Ref<Image> itemShardQuailtyImage; ///< The fragment mark.
    Ref<Image> quailtyImage;
    Ref<Image> itemIconImage;
    Ref<Text> itemNameText;
    Ref<Text> itemNumText;            ///< The count of fragments.
    Ref<Text> countText;              ///< The count of anything else.
    Ref<SkeletonGraphic> itemQuality; ///< The sparkle of precious rewards.

    void Init(RewardType rewardType, int num);
    void Init(GunName gunName, int num);
    void Init(TowerName towerName, int num);

    void OnCreate() override;

    static void RegisterTemplate();

private:
    /// Switches between the two counts, and hides the sparkle.
    void Reset(bool fragments);
    void ShowFragments(std::string_view name, const Sprite* picture, float degrees, Quality quality, int num);
    void ShowIcon(const Sprite* picture, float scale);
    /// Zooms the icon's parent, so that a small picture fills the frame too.
    void FitIcon();
    void ShowSparkle(bool shown);
};

} // namespace holdout

#pragma once

#include "data/UnitData.h"
#include "meta/equipment/CollectionCard.h"

namespace holdout {

/// A tower's card: a click unlocks the tower, or else selects it on the tower screen.
class TowerItem final : public CollectionCard {
public:
    /// Of `Theme::kCardSize`.
    static constexpr std::string_view kTemplate = "TowerItem";

    const TowerData* towerData = nullptr;
    Ref<Image>&towerIcon = icon, &towerTypeIcon = typeIcon;
    Ref<Text>&towerNameText = nameText, &towerLevelText = levelText;

    /// The row must outlive the card.
    void Init(const TowerData& data);
    void ScaleToOriginal() { ScaleTo(originalScale); }
    void OnPointerClick();

    void OnCreate() override;

    static const Template& RegisterTemplate();

private:
    std::optional<Progress> CurrentProgress() const override;
    SpriteCache& GraySpriteCache() const override { return s_graySpriteCache; }

    static inline SpriteCache s_graySpriteCache;
};

} // namespace holdout

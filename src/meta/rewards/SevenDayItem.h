#pragma once

#include "data/Enums.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "framework/Engine.h"

namespace holdout {

/// The gun whose fragments a seven-day reward pays, if it is one of those.
std::optional<GunName> GunOf(SevenDayRewardType type);

/// One day's cell in the seven-day popup.
class SevenDayItem final : public Component {
public:
    Ref<Text> titleText;
    Ref<Image> iconImage;
    Ref<Text> countText;
    Ref<Image> checkedIn;
    Ref<Button> button;

    void Init(DayOfWeek day, SevenDayRewardType sevenDayRewardType, const Sprite* icon, int count, bool isChecked,
              Action action);
    void OnButtonClick() { onClickAction(); }

    void OnCreate() override { InitializeAnimationButtons(); }

private:
    void InitializeAnimationButtons() const;

    Action onClickAction;
};

} // namespace holdout

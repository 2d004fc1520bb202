#pragma once

#include "data/Enums.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/Engine.h"

namespace holdout {

/// One day of the sign-in cycle. Its title follows from its place among its siblings.
class CheckInCell final : public Component {
public:
    static constexpr std::string_view kTemplate = "CheckInCell";

    Ref<Image> bgImage, iconImage;
    Ref<Text> countText, daysText;
    Ref<Image> checkedIn;
    const Sprite* todaySprite = nullptr;
    const Sprite* notTodaySprite = nullptr;

    void Init(SignRewardType rewardType, const Sprite* icon, int count, bool isChecked, bool isToday);
    /// Looks claimed; grants nothing.
    void OnClickCheck() { ShowState(true, false); }

    /// In decimal digits outside 1..99.
    static std::string ToChineseNumber(int n);

    static void RegisterTemplate();

private:
    void ShowState(bool isChecked, bool isToday);
};

} // namespace holdout

/*
 * Fills one sign-in cell and switches its look. `Init` sets the reward and leaves the background
 * and the claimed mark to `ShowState`, which a click uses too. The cell must have its place among
 * its siblings before `Init`, which reads the day from it.
 */
#include "meta/rewards/CheckInCell.h"

namespace holdout {
namespace {

/// None for energy, which keeps the template's.
std::optional<float> IconScale(SignRewardType type) {
    switch (type) {
    case SignRewardType::金币: return 0.48f;
    case SignRewardType::钻石: return 0.57f;
    case SignRewardType::普通抽奖券:
    case SignRewardType::高级抽奖券: return 0.25f;
    default: return std::nullopt;
    }
}

} // namespace

void CheckInCell::Init(SignRewardType rewardType, const Sprite* icon, int count, bool isChecked, bool isToday) {
    iconImage->sprite = icon;
    if (const auto scale = IconScale(rewardType)) iconImage->GetObject().SetLocalScale(*scale);
    // Takes its size from the sprite, so the sprite has to be set before.
    iconImage->SetNativeSize();
    countText->Format("x{}", count);
    if (daysText) daysText->Format("第{}天", ToChineseNumber(GetObject().SiblingIndex() + 1));
    ShowState(isChecked, isToday);
}

void CheckInCell::ShowState(bool isChecked, bool isToday) {
    checkedIn->GetObject().SetActive(isChecked);
    // A claimed day loses today's background. With no sprite to use, the template's background
    // stays.
    const Sprite* background = isToday && !isChecked && todaySprite ? todaySprite : notTodaySprite;
    if (bgImage && background) bgImage->sprite = background;
}

std::string CheckInCell::ToChineseNumber(int n) {
    constexpr std::string_view kDigits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (n <= 0 || n >= 100) return std::to_string(n);
    const int tens = n / 10;
    // 10 gives 十, 12 gives 十二, 20 gives 二十 and 35 gives 三十五: a single ten drops its leading digit,
    // and a zero unit adds nothing.
    return fmt::format("{}{}{}", tens > 1 ? kDigits[tens] : "", tens > 0 ? "十" : "", kDigits[n % 10]);
}

} // namespace holdout

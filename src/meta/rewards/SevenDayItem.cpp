/*
 * Fills one day's cell and wires its click. `Init` may be called again whenever the status
 * changes, and replaces the stored action, which a click reaches through `OnButtonClick`. The
 * button stays clickable after a claim, so the action itself has to turn a second claim away.
 */
#include "meta/rewards/SevenDayItem.h"

#include "ui/ButtonScaleAnimator.h"

namespace holdout {
namespace {

float IconScale(SevenDayRewardType type) {
    switch (type) {
    case SevenDayRewardType::金币: return 0.48f;
    case SevenDayRewardType::钻石: return 0.57f;
    case SevenDayRewardType::普通抽奖券:
    case SevenDayRewardType::高级抽奖券: return 0.25f;
    case SevenDayRewardType::UMP45: return 0.4f;
    case SevenDayRewardType::沙鹰: return 0.6f;
    }
    return 1;
}

} // namespace

std::optional<GunName> GunOf(SevenDayRewardType type) {
    switch (type) {
    case SevenDayRewardType::UMP45: return GunName::UMP_46;
    case SevenDayRewardType::沙鹰: return GunName::沙漠之鹰;
    default: return std::nullopt;
    }
}

void SevenDayItem::InitializeAnimationButtons() const {
    if (button) ButtonScaleAnimator::AttachEventTrigger(button->face);
}

void SevenDayItem::Init(DayOfWeek day, SevenDayRewardType sevenDayRewardType, const Sprite* icon, int count,
                        bool isChecked, Action action) {
    if (titleText) titleText->SetText(EnumName(day));
    // Without an icon, the picture, its scale and its size all stay as they are.
    if (iconImage && icon) {
        iconImage->sprite = icon;
        iconImage->GetObject().SetLocalScale(IconScale(sevenDayRewardType));
        iconImage->SetNativeSize();
    }
    if (countText) countText->Format("x{}", GunOf(sevenDayRewardType) ? 1 : count);
    checkedIn->GetObject().SetActive(isChecked);

    onClickAction = std::move(action);
    // `Init` runs at each refresh and adds a listener each time. Without the clearing, one tap
    // would run the action several times.
    button->onClick.Clear();
    button->onClick.Add({this, &SevenDayItem::OnButtonClick});
    button->SetInteractable(true);
}

} // namespace holdout

/*
 * Counts the energy that supplies bring at fixed hours, stores it up to a cap and pays it out in
 * one claim. While the popup is open a routine wakes every fifteen seconds, adds the supplies that
 * came due and redraws. Nothing runs in between openings: the saved time of the last count tells
 * how many supply times have passed, so the first pass after opening catches up. Stock and time
 * are saved together, and a claim empties the stock without touching the time.
 */
#include "meta/rewards/SupplyPanel.h"

#include "data/DayKey.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "meta/rewards/Grants.h"
#include "services/AudioManager.h"
#include "services/TimeManager.h"
#include "ui/ButtonScaleAnimator.h"
#include "ui/TipPopup.h"
#include "ui/UIManager.h"
#include "ui/UIShowPopupAnimator.h"

#include <algorithm>

namespace holdout {
namespace {

namespace chrono = std::chrono;

constexpr float kRefreshSeconds = 15;
// Bounds the absence before it is taken from the present time.
constexpr chrono::seconds kLongestAbsence = chrono::days(5 * 365);

std::string KeyOf(DateTime time) { return FormatTime("%Y%m%d%H%M%S", time); }

/// The supply times from the epoch up to and including `time`.
std::int64_t TriggersUpTo(DateTime time) {
    // Whole days since the epoch count three supplies each, and today adds the hours already
    // reached. At 13:00 on day n that is 3n + 2, as 6 and 12 have passed; at 12:00 sharp it is the
    // same, because the comparison includes the hour itself.
    const auto day = chrono::floor<chrono::days>(time);
    const auto passed = [&](int hour) { return day + chrono::hours(hour) <= time; };
    return day.time_since_epoch().count() * std::ssize(SupplyPanel::kSupplyHours) +
           std::ranges::count_if(SupplyPanel::kSupplyHours, passed);
}

chrono::seconds LastAbsence() {
    const TimeManager* clock = TimeManager::Instance();
    // Without a clock the absence is zero.
    return std::min(chrono::seconds(clock ? clock->GetElapsedSecondsSinceLastSession() : 0), kLongestAbsence);
}

} // namespace

void SupplyPanel::OnCreate() { ButtonScaleAnimator::AttachEventTriggers(animationButtons); }

void SupplyPanel::OnFirstFrame() { energyIconTargetPosition = FlyTargetOf(FlyIconType::体力); }

void SupplyPanel::OnPanelOpened() {
    UIShowPopupAnimator::PlayOpen(body);
    // An earlier routine is stopped first, so that two never count side by side.
    _autoRefreshCoroutine.Stop();
    _autoRefreshCoroutine = Start(AutoRefreshRoutine());
}

Routine SupplyPanel::AutoRefreshRoutine() {
    while (true) {
        TryAccumulateBySchedule();
        RefreshUI();
        co_await Seconds{kRefreshSeconds};
    }
}

void SupplyPanel::TryAccumulateBySchedule() {
    const BasicGameConfig* config = GameConfig::BasicGameConfig();
    // Returns before the time is saved, so supplies that pass while the configuration is absent or
    // turned off are counted once it is back.
    if (!config || config->supplyEnergyRefilCount <= 0 || config->supplyEnergyCountTotal <= 0) return;

    const DateTime now = GetNowCst();
    // With no readable time saved, counting starts from the end of the last session. If that
    // absence is zero, start and end coincide and nothing is added.
    const DateTime last = ParseCstKey(PlayerData::supplyLastCalcCstKey, now - LastAbsence());
    if (const std::int64_t supplies = CountPassedTriggers(last, now); supplies > 0) {
        int& stored = PlayerData::supplyAccumulatedEnergy;
        // Summed in 64 bits, so a long absence cannot overflow before the cap applies. With 20 a
        // supply, a cap of 100 and 70 stored, two supplies make 110 and 100 is kept.
        const std::int64_t total = supplies * config->supplyEnergyRefilCount + std::max(0, stored);
        stored = static_cast<int>(std::min<std::int64_t>(total, config->supplyEnergyCountTotal));
    }
    // Moved on even when nothing was added or the stock was full, so that no supply time is
    // counted twice. What goes over the cap is lost.
    PlayerData::supplyLastCalcCstKey = KeyOf(now);
    PlayerData::SaveSupplyData();
}

int SupplyPanel::CountPassedTriggers(DateTime start, DateTime end) {
    // The difference of two running totals leaves out the start and includes the end. From 19:00
    // to 07:00 the next day it is (3n + 4) - (3n + 3) = 1. A clock that was set back gives 0.
    return end > start ? static_cast<int>(TriggersUpTo(end) - TriggersUpTo(start)) : 0;
}

DateTime SupplyPanel::GetNowCst() { return TimeManager::GetNowCst(); }

std::string SupplyPanel::NowCstKey() { return KeyOf(GetNowCst()); }

DateTime SupplyPanel::ParseCstKey(std::string_view key, DateTime fallback) {
    // Length and digits are checked first, since pairAt below reads up to index 13 and does
    // arithmetic on the characters.
    if (key.size() != 14 || key.find_first_not_of("0123456789") != key.npos) return fallback;
    const auto day = ParseDayKey(key.substr(0, 8));
    // Reads two digits as a number: at 8 in "20300102134500" it finds '1' and '3' and answers 13.
    const auto pairAt = [key](std::size_t at) { return (key[at] - '0') * 10 + key[at + 1] - '0'; };
    const int hour = pairAt(8), minute = pairAt(10), second = pairAt(12);
    if (!day || hour > 23 || minute > 59 || second > 59) return fallback;
    return DateTime(day->time_since_epoch() + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second));
}

void SupplyPanel::RefreshUI() {
    const BasicGameConfig* config = GameConfig::BasicGameConfig();
    const int cap = config ? std::max(0, config->supplyEnergyCountTotal) : 0;
    const int shown = std::clamp(PlayerData::supplyAccumulatedEnergy, 0, cap);
    for (Text* text : claimEnergyCount) text->Format("{}体力", config ? config->supplyEnergyRefilCount : 0);
    // A cap of zero shows an empty bar and avoids the division.
    energyFill->fillAmount = cap > 0 ? static_cast<float>(shown) / static_cast<float>(cap) : 0;
    energyTotalCount->Format("已累计:{}", shown);
}

void SupplyPanel::OnClickClaim() {
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    const int amount = PlayerData::supplyAccumulatedEnergy;
    if (amount <= 0) return TipPopup::Show("暂无可领取体力");

    const Vec2 origin = (button ? button->GetObject() : GetObject()).Position();
    const Vec2 target = energyIconTargetPosition ? energyIconTargetPosition->Position() : origin;
    FlyIconPanel::Show(origin, target, FlyIconType::体力, amount, CreditOnLanding(FlyIconType::体力, amount));
    // Emptied at once, without waiting for the icons to land, so a second press finds nothing to
    // claim. The flight has its own copy of the amount.
    PlayerData::supplyAccumulatedEnergy = 0;
    PlayerData::SaveSupplyData();
    PlayerData::AddTaskProgress(TaskType::后勤领取体力, 1);
    RefreshUI();
}

void SupplyPanel::OnClickClose() {
    AudioManager::Instance()->PlaySFX(AudioKey::按钮点击音效);
    UIManager::Instance()->ClosePanel();
}

} // namespace holdout

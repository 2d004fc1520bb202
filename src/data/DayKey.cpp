/*
 * Turns the present moment into the key of its China-time day, and such a key back into a calendar
 * date.
 */
#include "data/DayKey.h"

#include "engine/core/WallClock.h"

#include <fmt/core.h>

#include <algorithm>

namespace holdout {

using namespace std::chrono;

std::string TodayCstKey() {
    // The offset goes on before rounding down to a day, so 17:00 UTC already counts as 01:00 of
    // the next day.
    const year_month_day today{floor<days>(engine::WallClock::UtcNow() + kCstOffset)};
    return fmt::format("{:04}{:02}{:02}", int{today.year()}, unsigned{today.month()}, unsigned{today.day()});
}

std::optional<sys_days> ParseDayKey(std::string_view key) {
    // With eight plain digits the number is at most 99999999, so stoi can neither throw nor
    // overflow.
    if (key.size() != 8 || !std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    const int digits = std::stoi(std::string(key));
    const year_month_day date = year{digits / 10000} / (digits / 100 % 100) / (digits % 100);
    // Rejects dates such as 30 February, which the conversion to sys_days would otherwise carry
    // over into March.
    if (!date.ok()) return std::nullopt;
    return sys_days{date};
}

} // namespace holdout

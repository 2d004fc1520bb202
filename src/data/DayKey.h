// The game's day runs from midnight to midnight in China Standard Time (UTC + 8 h). Its key is "yyyyMMdd".
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace holdout {

inline constexpr std::chrono::hours kCstOffset{8};

std::string TodayCstKey();

/// None unless the key is exactly eight digits that name a date.
std::optional<std::chrono::sys_days> ParseDayKey(std::string_view key);

} // namespace holdout

#include "framework/QoviTool.h"

#include <stdexcept>

#include "engine/gui/Text.h"
#include "framework/DateTime.h"

namespace holdout::Qovi::Runtime::Tool {
namespace {

namespace chrono = std::chrono;

template <class Field>
Field OrNow(int value, Field now) {
    return value == QoviTool::kNow ? now : Field(value);
}

} // namespace

std::int64_t QoviTool::GetTargetTimestamp(int hour, int minute, int second, int year, int month, int day,
                                          bool tenStamp) {
    const DateTime now = LocalNow();
    const auto midnight = chrono::floor<chrono::days>(now);
    const chrono::year_month_day today(midnight);
    const chrono::hh_mm_ss clock(now - midnight);

    const auto date = OrNow(year, today.year()) / OrNow(month, today.month()) / OrNow(day, today.day());
    if (!date.ok() || std::min({hour, minute, second}) < kNow || hour > 23 || std::max(minute, second) > 59) {
        throw std::out_of_range("no such date or time of day");
    }
    const auto time = OrNow(hour, clock.hours()) + OrNow(minute, clock.minutes()) + OrNow(second, clock.seconds());
    const auto stamp = FromLocalTime(chrono::local_days(date) + time).time_since_epoch();
    return tenStamp ? chrono::floor<chrono::seconds>(stamp).count() : stamp.count();
}

std::int64_t QoviTool::GetZeroTimestamp(bool tenStamp) {
    return GetTargetTimestamp(0, 0, 0, kNow, kNow, kNow, tenStamp);
}

Tween QoviTool::ScrollNumberAnimation(Text& text, int startNum, int endNum, float duration) {
    const auto show = [&text, startNum, endNum](float share) {
        text.SetNumber(TruncateToInt(std::floor(Lerp<double>(startNum, endNum, share))));
    };
    return Tween::Number(0, 1, duration, {&text, show});
}

} // namespace holdout::Qovi::Runtime::Tool

/*
 * Converts between UTC instants and the device's wall-clock time, and formats the latter. The C
 * library works in whole seconds, so both conversions carry the milliseconds separately.
 */
#include "framework/DateTime.h"

#include <array>
#include <ctime>

namespace holdout {
namespace {

using std::chrono::seconds;

std::time_t WholeSeconds(std::chrono::milliseconds sinceEpoch) {
    // Rounds towards the past, so -1 ms becomes -1 s, where a cast would give 0.
    return std::chrono::floor<seconds>(sinceEpoch).count();
}

// Splits the time as if it were UTC, so no zone shift is applied.
std::tm FieldsOf(DateTime time) {
    const std::time_t stamp = WholeSeconds(time.time_since_epoch());
    std::tm fields{};
    gmtime_r(&stamp, &fields);
    return fields;
}

} // namespace

DateTime ToLocalTime(engine::WallClock::Instant instant) {
    const std::time_t stamp = WholeSeconds(instant.time_since_epoch());
    std::tm fields{};
    localtime_r(&stamp, &fields);
    return DateTime(instant.time_since_epoch() + seconds(fields.tm_gmtoff));
}

engine::WallClock::Instant FromLocalTime(DateTime local) {
    std::tm fields = FieldsOf(local);
    fields.tm_isdst = -1; // whatever holds on that date
    const auto fraction = local - std::chrono::floor<seconds>(local);
    return engine::WallClock::Instant(seconds(std::mktime(&fields)) + fraction);
}

std::string FormatTime(const char* pattern, DateTime time) {
    const std::tm fields = FieldsOf(time);
    std::array<char, 128> text{};
    // Text that does not fit the buffer has length 0 and comes back empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

} // namespace holdout

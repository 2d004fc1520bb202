#pragma once

#include <cstdint>

#include "framework/Engine.h"

namespace engine {
class Text;
}

namespace holdout::Qovi::Runtime::Tool {

/// Time stamps and a counting number.
class QoviTool {
public:
    /// In place of a field: that field of the local date and time now.
    static constexpr int kNow = -1;

    /// A local date and time as Unix time: seconds with `tenStamp`, else milliseconds. Throws when there is no such
    /// date or time of day.
    static std::int64_t GetTargetTimestamp(int hour, int minute, int second, int year = kNow, int month = kNow,
                                           int day = kNow, bool tenStamp = true);
    /// The start of today.
    static std::int64_t GetZeroTimestamp(bool tenStamp = true);

    /// Counts the text from one number to the other, rounding down.
    static Tween ScrollNumberAnimation(Text& text, int startNum, int endNum, float duration);
};

} // namespace holdout::Qovi::Runtime::Tool

/*
 * Takes the log's sink for its lifetime and sorts the lines by level into three lists for a test
 * to check.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::test {

/// Collects the lines logged while it lives.
class LogCapture {
public:
    LogCapture() {
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
            if (level == Log::Level::Info) infos.emplace_back(line);
            if (level == Log::Level::Warning) warnings.emplace_back(line);
        });
    }
    // The sink holds `this`, so a copy's lines would still go to the first object.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::SetSink({}); }

    std::vector<std::string> errors, warnings, infos;
};

} // namespace engine::test

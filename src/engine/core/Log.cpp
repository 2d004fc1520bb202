/*
 * Counts each line by level and hands it to the sink, or to standard error when there is none.
 * Format builds the text before the lock is taken; Write then counts and delivers it under the
 * lock, so that lines from different threads do not mix.
 */
#include "engine/core/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>

#include <fmt/format.h>

#include "engine/core/Immortal.h"

namespace engine::Log {
namespace {

// In the order of Level, whose value is the index.
constexpr std::array kLevelNames{"log", "warning", "error"};

struct State {
    // Recursive, so that a sink may itself log on the same thread without a deadlock.
    std::recursive_mutex mutex;
    std::atomic<bool> enabled = true;
    std::array<std::atomic<int>, kLevelNames.size()> counts{};
    std::function<void(Level, std::string_view)> sink;
};

bool IsWritten(Level level) { return level != Level::Info || Immortal<State>().enabled; }

} // namespace

void Write(Level level, std::string_view message) {
    if (!IsWritten(level)) return;
    auto& state = Immortal<State>();
    const auto index = static_cast<std::size_t>(level);
    const std::scoped_lock lock(state.mutex);
    ++state.counts[index];
    if (state.sink) {
        state.sink(level, message);
    } else {
        std::fprintf(stderr, "[%s] %.*s\n", kLevelNames[index], static_cast<int>(message.size()), message.data());
    }
}

void Format(Level level, fmt::string_view format, fmt::format_args args) {
    // Checked here as well as in Write, so that a line switched off costs no formatting.
    if (!IsWritten(level)) return;
    fmt::memory_buffer line;
    fmt::vformat_to(std::back_inserter(line), format, args);
    Write(level, {line.data(), line.size()});
}

void SetEnabled(bool enabled) { Immortal<State>().enabled = enabled; }

int Count(Level level) { return Immortal<State>().counts[static_cast<std::size_t>(level)]; }

void SetSink(std::function<void(Level, std::string_view)> sink) {
    auto& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    state.sink = std::move(sink);
}

void CurrentException() {
    try {
        // Rethrows the exception being handled to learn its type; with none in flight, this would
        // end the program.
        throw;
    } catch (const std::exception& exception) {
        Error("未处理的异常: {}", exception.what());
    } catch (...) {
        Error("未处理的异常");
    }
}

} // namespace engine::Log

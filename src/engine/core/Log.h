#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The log, on standard error. Safe on any thread.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
void Format(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Error, format, fmt::make_format_args(args...));
}

/// Switches the informational lines on or off. Warnings and errors are always written.
void SetEnabled(bool enabled);

/// Lines of that level written since the start.
int Count(Level level);

/// Sends the lines somewhere else; an empty function goes back to standard error.
void SetSink(std::function<void(Level, std::string_view)> sink);

/// Only inside a catch block.
void CurrentException();

/// Runs the function; an exception that escapes it becomes an error line.
template <class Function>
void Guard(Function&& function) {
    try {
        function();
    } catch (...) {
        CurrentException();
    }
}

} // namespace engine::Log

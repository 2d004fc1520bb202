#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace holdout::playtest {

/// What was asked for cannot be done: a control is hidden or covered, a screen never comes.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace holdout::playtest

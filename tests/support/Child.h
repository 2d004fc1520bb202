#pragma once

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace engine::test {

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

/// Runs the function in a copy of this process, since the game can be launched only once in each. Answers the status of
/// `waitpid`, which is 0 unless the copy crashed, threw or failed an expectation.
inline int RunInChild(const std::function<void()>& run) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const auto& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        const int failuresBefore = result.total_part_count();
        try {
            run();
        } catch (const std::exception& problem) {
            ADD_FAILURE() << problem.what();
        }
        std::fflush(nullptr);
        _exit(result.total_part_count() > failuresBefore ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

/// A zeroed `T` that children write and their parent reads.
template <class T>
std::shared_ptr<T> SharedWithChildren() {
    void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return {static_cast<T*>(memory), [](T* shared) { munmap(shared, sizeof(T)); }};
}

} // namespace engine::test

#pragma once

#include <gmock/gmock.h>

#include "playtest/driver/Failure.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/Profiles.h"
#include "playtest/driver/Sight.h"
#include "support/LogCapture.h"

namespace holdout::playtest {

/// Fixture of the tests that play the real game: begin with `LaunchAt`, then `Tap`, `Wait` and look.
/// An error line fails the test, unless the test has taken it out of `log.errors`.
class GameTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    engine::test::LogCapture log;
};

} // namespace holdout::playtest

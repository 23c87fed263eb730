/*
 * Checks that timers of zero or negative length are never working, while an hour-long one starts
 * out working.
 */
#include "packages/common/Timer.h"

#include <gtest/gtest.h>

namespace {

using Ostrel::Common::Timer;
using namespace std::chrono_literals;

TEST(Timer, ZeroOrNegativeDurationIsOverAtOnceALongOneIsWorking) {
    EXPECT_FALSE(Timer(0s).IsWorking());
    EXPECT_FALSE(Timer(-5s).IsWorking());
    EXPECT_TRUE(Timer(1h).IsWorking());
}

}  // namespace

/*
 * Checks that reading the first-launch answer uses it up: one detector over a new profile world
 * says true once and then false.
 */
#include "Analytics/Services/FirstSessionDetector.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"

#include <gtest/gtest.h>

namespace AnalyticsTests {
namespace {

TEST(FirstSessionDetector, AnswersTrueOnlyAtTheFirstReadOfANeverLaunchedProfile) {
    ProfileTests::ProfileWorld world;
    Analytics::Services::FirstSessionDetector detector(world.profile);
    EXPECT_TRUE(detector.IsFirstLaunch());
    EXPECT_FALSE(detector.IsFirstLaunch());
}

}  // namespace
}  // namespace AnalyticsTests

/*
 * Checks that asking a prefs-backed provider about the first launch also writes the mark, so the
 * answer is true once per prefs file.
 */
#include "packages/analytics/Services/PlayerPrefsAnalyticsDataProvider.h"
#include "platform/engine/Prefs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace AnalyticsPackageTests {
namespace {

using Analytics::Services::PlayerPrefsAnalyticsDataProvider;

TEST(PlayerPrefsAnalyticsDataProvider, OnlyTheFirstLaunchOnTheDeviceIsFirstAndTheMarkIsSavedAtOnce) {
    Tests::TempDir dir;
    const auto file = (dir.Path() / "prefs.json").string();
    {
        engine::Prefs prefs(file);
        PlayerPrefsAnalyticsDataProvider provider(&prefs);
        EXPECT_TRUE(provider.IsFirstLaunch()) << "no mark yet";
        EXPECT_EQ(prefs.GetInt(PlayerPrefsAnalyticsDataProvider::LaunchKey), 1);
        EXPECT_FALSE(provider.IsFirstLaunch());
    }
    // The first Prefs ended with its scope, so this one can know the mark only from the file.
    engine::Prefs reopened(file);
    EXPECT_FALSE(PlayerPrefsAnalyticsDataProvider(&reopened).IsFirstLaunch())
        << "saved with the read, not left for the quit";
    EXPECT_STREQ(PlayerPrefsAnalyticsDataProvider::LaunchKey, "is_app_was_launch");
}

}  // namespace
}  // namespace AnalyticsPackageTests

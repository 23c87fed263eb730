/*
 * Checks the analytics data kept for a run: the resource tally, the start and end times, and the
 * completed planets. Two tests drive the object directly, and the third sends it through
 * SaveableExtensions, compares the text with a golden file and reads it back. Every test creates
 * its own data, so their order does not matter.
 */
#include "Analytics/Data/AnalyticsData.h"
#include "packages/savesystem/SaveableExtensions.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "tests/src/GameTime/Golden.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace AnalyticsTests {
namespace {

using Analytics::Data::AnalyticsData;
using SaveSystem::SaveableExtensions;

TEST(AnalyticsData, TheRunsResourceTallyListsEntriesInOrderOfFirstCollection) {
    AnalyticsData data;
    data.InitDefaultData();
    EXPECT_EQ(data.GetResourcesList(), "");
    data.AddResource("iron", 2);
    data.AddResource("gold", 0.5);
    // A repeated name adds to its entry and keeps its first place: 2 + 1.25 gives iron_3.25, still
    // ahead of gold.
    data.AddResource("iron", 1.25);
    // A very large amount appears in the list in exponent form, as 1E+20.
    data.AddResource("water", 1e20);
    EXPECT_EQ(data.GetResourcesList(), "iron_3.25,gold_0.5,water_1E+20");

    data.FlushData();
    EXPECT_EQ(data.GetResourcesList(), "");
    // The tally was just flushed, so a count of 0 afterwards proves the amount is checked before
    // an entry is made.
    EXPECT_THROW(data.AddResource("iron", std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_EQ(data.Resources().Count(), 0u) << "a refused amount adds no entry";
}

TEST(AnalyticsData, PlayTimeAndCompletedPlanets) {
    AnalyticsData data;
    data.SetStartLevelTime(1767000000);
    data.UpdateEndLevelTime(1767000095);
    EXPECT_EQ(data.PlayTime(), 95);
    // The true difference is 2147483647 + 2147483648 = 4294967295, which does not fit in int32_t,
    // so the result is held at 2147483647.
    data.SetStartLevelTime(std::numeric_limits<int32_t>::min());
    data.UpdateEndLevelTime(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(data.PlayTime(), std::numeric_limits<int32_t>::max()) << "saturates instead of overflowing";

    data.AddCompletedPlanet("p_1");
    data.AddCompletedPlanet("p_2");
    // A repeated id is dropped and the first position stays; the lookups below also show that case
    // matters.
    data.AddCompletedPlanet("p_1");
    EXPECT_EQ(data.CompletedPlanets(), (std::vector<std::string>{"p_1", "p_2"}));
    EXPECT_TRUE(data.IsPlanetCompleted("p_2"));
    EXPECT_FALSE(data.IsPlanetCompleted("P_2"));
}

TEST(AnalyticsData, SavedFormAndReadBack) {
    SaveSystem::SerializerSettingsProvider settings;
    AnalyticsData data;
    data.InitDefaultData();
    data.AddResource("iron", 3);
    data.SetStartLevelTime(100);
    data.UpdateEndLevelTime(160);
    data.AddCompletedPlanet("p_1");

    const auto text = SaveableExtensions::SerializeData(data, settings);
    GameTimeTests::ExpectGolden(text, "tests/src/Analytics/golden/AnalyticsData.sav");

    // Deserialising returns a base pointer, so the cast also proves that the right type was
    // created. The times 100 and 160 must give 60 again.
    auto read = std::dynamic_pointer_cast<AnalyticsData>(SaveableExtensions::DeserializeData(text, data, settings));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetResourcesList(), "iron_3");
    EXPECT_EQ(read->PlayTime(), 60);
    EXPECT_TRUE(read->IsPlanetCompleted("p_1"));

    // An old file without the tally still works.
    auto old = std::dynamic_pointer_cast<AnalyticsData>(SaveableExtensions::DeserializeData(
        R"({"$type": "Analytics.Data.AnalyticsData, drillship", "startLevelTime": 7})", data, settings));
    ASSERT_NE(old, nullptr);
    // The test never calls InitDefaultData on this object, so adding must work on a tally that the
    // file did not mention.
    old->AddResource("gold", 1);
    EXPECT_EQ(old->GetResourcesList(), "gold_1");
    EXPECT_EQ(old->StartLevelTime(), 7);
}

}  // namespace
}  // namespace AnalyticsTests

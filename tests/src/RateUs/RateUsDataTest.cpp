/*
 * Checks how the rate-us record is saved and read back: the default form against a golden file,
 * changed values through a round trip, an older file without the flag, and a value the setter
 * refuses.
 */
#include "RateUs/Data/RateUsData.h"
#include "packages/savesystem/SaveableExtensions.h"
#include "packages/savesystem/SerializerSettingsProvider.h"
#include "tests/src/GameTime/Golden.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace RateUsTests {
namespace {

using RateUs::Data::RateUsData;
using SaveSystem::SaveableExtensions;

TEST(RateUsData, ANewRecordIsEnabledAndSavesItsThreeMembers) {
    SaveSystem::SerializerSettingsProvider settings;
    RateUsData data;
    // The golden comparison runs before any setter, so it fixes the saved form of the default
    // values.
    GameTimeTests::ExpectGolden(SaveableExtensions::SerializeData(data, settings),
                                "tests/src/RateUs/golden/RateUsData.sav");

    data.SetRateUsEnabled(false);
    data.IncrementShownCount();
    data.IncrementShownCount();
    // The half second is exact in a double, so the value read back can be compared with plain
    // equality.
    data.SetNextDisplayTime(1767003600.5);
    auto read = std::dynamic_pointer_cast<RateUsData>(
        SaveableExtensions::DeserializeData(SaveableExtensions::SerializeData(data, settings), data, settings));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->IsRateUsEnabled());
    EXPECT_EQ(read->ShownCount(), 2);
    EXPECT_EQ(read->NextDisplayTime(), 1767003600.5);

    // A file written before the flag existed reads as enabled.
    auto old = std::dynamic_pointer_cast<RateUsData>(SaveableExtensions::DeserializeData(
        R"({"$type": "RateUs.Data.RateUsData, drillship", "shownCount": 3})", data, settings));
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(old->IsRateUsEnabled());
    EXPECT_EQ(old->ShownCount(), 3);
}

TEST(RateUsData, ValuesThatWouldBreakTheSaveAreRefused) {
    RateUsData data;
    // JSON has no number for infinity, so the setter has to throw before such a value reaches the
    // record.
    EXPECT_THROW(data.SetNextDisplayTime(std::numeric_limits<double>::infinity()), std::invalid_argument);
    // The refused call leaves the earlier value, here the default 0.
    EXPECT_EQ(data.NextDisplayTime(), 0);
}

}  // namespace
}  // namespace RateUsTests

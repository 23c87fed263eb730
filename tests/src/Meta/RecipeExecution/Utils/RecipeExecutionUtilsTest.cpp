/*
 * Checks the time text, including values that are not ordinary durations, and the ordering of
 * progress entries by the time they have left.
 */
#include "Meta/RecipeExecution/Utils/RecipeExecutionUtils.h"

#include "Meta/RecipeExecution/Data/RecipeProgressData.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Meta::RecipeExecution::Utils::RecipeExecutionUtils;

// Fractions are cut, not rounded: 75.9 s stays 01:15. Hours appear from 3600 s and days from 86400
// s, so 90061 = 86400 + 3600 + 60 + 1 reads 1d 01:01:01. Negative and NaN input falls back to
// 00:00, while infinity only has to give some text.
TEST(RecipeExecutionUtils, TimeTextShowsMinutesHoursAndFromADayOnTheDays) {
    const std::vector<std::pair<double, std::string>> cases{
        {0, "00:00"},           {75, "01:15"},
        {75.9, "01:15"},        {3599, "59:59"},
        {3600, "01:00:00"},     {3725, "01:02:05"},
        {86399, "23:59:59"},    {86400, "1d 00:00:00"},
        {90061, "1d 01:01:01"}, {86400.0 * 12 + 5, "12d 00:00:05"},
        {-5, "00:00"},          {std::numeric_limits<double>::quiet_NaN(), "00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(RecipeExecutionUtils::GetTimeText(seconds), text) << seconds;
    EXPECT_FALSE(RecipeExecutionUtils::GetTimeText(std::numeric_limits<double>::infinity()).empty());
}

TEST(RecipeExecutionUtils, ComparesEntriesByTheSignOfTheirTimeLeft) {
    using Meta::RecipeExecution::Data::RecipeProgressData;
    // With the same start of 0, the durations alone decide the order; two different recipes of 30
    // s compare equal.
    const RecipeProgressData shortOne("glass", 30, 0), longOne("iron_ingot", 60, 0), again("alloy", 30, 0);
    EXPECT_EQ(RecipeExecutionUtils::CompareRecipeProgressDataByRemainingTime(shortOne, longOne), -1);
    EXPECT_EQ(RecipeExecutionUtils::CompareRecipeProgressDataByRemainingTime(longOne, shortOne), 1);
    EXPECT_EQ(RecipeExecutionUtils::CompareRecipeProgressDataByRemainingTime(shortOne, again), 0);
}

}  // namespace

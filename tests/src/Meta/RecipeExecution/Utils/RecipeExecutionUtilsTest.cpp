#include "Meta/RecipeExecution/Utils/RecipeExecutionUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Meta::RecipeExecution::Utils::RecipeExecutionUtils;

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

}  // namespace

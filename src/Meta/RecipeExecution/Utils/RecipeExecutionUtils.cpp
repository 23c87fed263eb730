#include "Meta/RecipeExecution/Utils/RecipeExecutionUtils.h"

#include "Meta/RecipeExecution/Data/RecipeProgressData.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Meta::RecipeExecution::Utils {

std::string RecipeExecutionUtils::GetTimeText(double seconds) {
    if (!(seconds >= 0)) return "00:00";
    // Beyond this the days would not fit the text's integer; no timer runs that long.
    constexpr double kMaxSeconds = 86400.0 * 999999999.0;
    const auto whole = static_cast<int64_t>(std::floor(std::min(seconds, kMaxSeconds)));
    // From an hour on, the game's one form of hours and days.
    if (whole >= 3600) return ::Utils::ToHourMinutesSeconds(whole);
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(whole / 60),
                  static_cast<long long>(whole % 60));
    return text;
}

int RecipeExecutionUtils::CompareRecipeProgressDataByRemainingTime(const Data::RecipeProgressData& a,
                                                                   const Data::RecipeProgressData& b) {
    const double difference = a.RemainingTimeInSeconds() - b.RemainingTimeInSeconds();
    return (difference > 0) - (difference < 0);
}

}  // namespace Meta::RecipeExecution::Utils

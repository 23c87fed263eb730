#include "Meta/RecipeExecution/Utils/RecipeExecutionUtils.h"

#include "Meta/RecipeExecution/Data/RecipeProgressData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Meta::RecipeExecution::Utils {

std::string RecipeExecutionUtils::GetTimeText(double seconds) {
    if (!(seconds >= 0)) return "00:00";
    // Beyond this the days would not fit the text's integer; no timer runs that long.
    constexpr double kMaxSeconds = 86400.0 * 999999999.0;
    const double whole = std::floor(std::min(seconds, kMaxSeconds));
    const auto days = static_cast<long long>(whole / 86400);
    const auto rest = static_cast<long long>(whole - static_cast<double>(days) * 86400);
    const long long hours = rest / 3600, minutes = rest % 3600 / 60, secs = rest % 60;
    char text[48];
    if (days > 0)
        std::snprintf(text, sizeof text, "%lldd %02lld:%02lld:%02lld", days, hours, minutes, secs);
    else if (hours > 0)
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, secs);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, secs);
    return text;
}

int RecipeExecutionUtils::CompareRecipeProgressDataByRemainingTime(const Data::RecipeProgressData& a,
                                                                   const Data::RecipeProgressData& b) {
    const double difference = a.RemainingTimeInSeconds() - b.RemainingTimeInSeconds();
    return (difference > 0) - (difference < 0);
}

}  // namespace Meta::RecipeExecution::Utils

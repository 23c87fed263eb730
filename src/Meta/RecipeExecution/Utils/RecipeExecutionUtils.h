#pragma once

#include <string>

namespace Meta::RecipeExecution::Data {
class RecipeProgressData;
}

namespace Meta::RecipeExecution::Utils {

class RecipeExecutionUtils {
public:
    /// "mm:ss" below an hour, "hh:mm:ss" below a day, "<days>d hh:mm:ss" from a day on;
    /// "00:00" for a negative or undefined time. Fractions of a second are dropped.
    static std::string GetTimeText(double seconds);
    /// The sign of a's remaining time minus b's: -1, 0 or 1 (shortest first when sorting).
    static int CompareRecipeProgressDataByRemainingTime(const Data::RecipeProgressData& a,
                                                        const Data::RecipeProgressData& b);
};

}  // namespace Meta::RecipeExecution::Utils

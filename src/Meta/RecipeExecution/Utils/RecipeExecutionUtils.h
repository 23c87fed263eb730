#pragma once

#include <string>

namespace Meta::RecipeExecution::Utils {

class RecipeExecutionUtils {
public:
    /// "mm:ss" below an hour, "hh:mm:ss" below a day, "<days>d hh:mm:ss" from a day on;
    /// "00:00" for a negative or undefined time. Fractions of a second are dropped.
    static std::string GetTimeText(double seconds);
};

}  // namespace Meta::RecipeExecution::Utils

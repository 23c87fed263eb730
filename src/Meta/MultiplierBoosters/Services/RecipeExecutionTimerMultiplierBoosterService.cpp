/*
 * Combines the boosters in force into one speed factor and shortens recipe durations by it.
 */
#include "Meta/MultiplierBoosters/Services/RecipeExecutionTimerMultiplierBoosterService.h"

#include <algorithm>

namespace Meta::MultiplierBoosters::Services {

float RecipeExecutionTimerMultiplierBoosterService::GetFullBoosterMultiplier(double now) const {
    auto& data = BoostersData();
    // Changes the saved list although the method is const. Without it, ended boosters would still
    // be multiplied in.
    data.CheckAllIsWorkingAndDeleteIfNot(now);
    float multiplier = 1.f;
    // Factors multiply, they do not add: x2 and x1.5 give 3, so a 60 second recipe takes 20.
    for (const auto& booster : data.MultiplierBoosters()) multiplier *= booster.multiplierValue;
    return multiplier;
}

// Does not prune, so an ended base booster still counts until GetFullBoosterMultiplier next runs.
bool RecipeExecutionTimerMultiplierBoosterService::HasBaseBoosters() const {
    const auto& boosters = BoostersData().MultiplierBoosters();
    return std::any_of(boosters.begin(), boosters.end(), [](const auto& b) { return b.baseBooster; });
}

float RecipeExecutionTimerMultiplierBoosterService::RecipeDurationWithBooster(float duration, double now) const {
    return duration / GetFullBoosterMultiplier(now);
}

}  // namespace Meta::MultiplierBoosters::Services

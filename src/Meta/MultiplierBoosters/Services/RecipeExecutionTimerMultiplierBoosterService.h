#pragma once

#include "Meta/MultiplierBoosters/Services/MultiplierBoostersService.h"

namespace Meta::MultiplierBoosters::Services {

/// What recipe progress asks of the boosters: the combined speed factor and whether a
/// timed (base) booster is in the list.
class RecipeExecutionTimerMultiplierBoosterService : public MultiplierBoostersService {
public:
    /// Prunes the ended boosters at `now`, then multiplies the rest, starting from 1.
    float GetFullBoosterMultiplier(double now) const;
    bool HasBaseBoosters() const;
    /// `duration` divided by the full multiplier at `now`.
    float RecipeDurationWithBooster(float duration, double now) const;
};

}  // namespace Meta::MultiplierBoosters::Services

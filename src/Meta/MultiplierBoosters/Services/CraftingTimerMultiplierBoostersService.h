#pragma once

#include "Meta/MultiplierBoosters/Services/RecipeExecutionTimerMultiplierBoosterService.h"

namespace Meta::MultiplierBoosters::Services {

/// The crafting service's boosters; a type of its own so each service gets its own one.
class CraftingTimerMultiplierBoostersService final : public RecipeExecutionTimerMultiplierBoosterService {};

}  // namespace Meta::MultiplierBoosters::Services

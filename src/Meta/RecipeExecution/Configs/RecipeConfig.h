#pragma once

#include "Meta/RecipeExecution/Configs/ResourceWithValue.h"

#include <string>
#include <vector>

namespace Meta::RecipeExecution::Configs {

/// One recipe: what one execution takes, what it yields and for how long it runs.
struct RecipeConfig {
    std::string id;
    ResourceWithValue resultItem;
    /// Amounts before the talents' discount.
    std::vector<ResourceWithValue> recipeItems;
    /// Seconds of one execution before boosters; above 0.
    float duration = 1;
    /// Coins before discount; 0 opens the recipe from the start.
    double coinsCostToOpen = 0;

    const std::string& Id() const { return id; }
    std::string DropdownLabel() const { return "ID: " + id; }
};

}  // namespace Meta::RecipeExecution::Configs

#pragma once

#include "Infrastructure/Configs/ConfigNode.h"
#include "Meta/RecipeExecution/Configs/CraftingRecipesDatabase.h"
#include "Meta/RecipeExecution/Configs/MeltingRecipesDatabase.h"
#include "platform/engine/Resources.h"

#include <string>

namespace Meta::RecipeExecution::Configs {

/// Loads a recipe database: {"newRecipeSlotCosts": [...], "maxExecutionSlotsCount",
/// "getAllButtonWithRewardedPlacementName", "minSecondsToSkipRemainingRecipeWithRv",
/// "maxSecondsToSkipRemainingRecipeWithRv", "durationInSecondsToSkipWithOneHard",
/// "recipes": [{"id", "resultItem": {"itemId", "value"}, "recipeItems": [...],
/// "duration", "coinsCostToOpen"}]}. The asset's name is the file name without its
/// extension.
class RecipesDatabaseReader {
public:
    static constexpr const char* kCraftingPath = "configs/recipes/crafting_recipes_database.json";
    static constexpr const char* kMeltingPath = "configs/recipes/melting_recipes_database.json";

    /// Throw Infrastructure::Configs::ConfigError for a bad value: a repeated or empty
    /// recipe id, a duration or skip step of 0 or less, a negative price or amount.
    static CraftingRecipesDatabase LoadCrafting(const std::string& path = engine::Resources::FilePath(kCraftingPath));
    static MeltingRecipesDatabase LoadMelting(const std::string& path = engine::Resources::FilePath(kMeltingPath));
    static void Read(const Infrastructure::Configs::ConfigNode& root, std::string assetName,
                     RecipesDatabaseBase& database);
};

}  // namespace Meta::RecipeExecution::Configs

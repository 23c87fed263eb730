#pragma once

#include "Meta/RecipeExecution/Configs/RecipesDatabaseBase.h"

namespace Meta::RecipeExecution::Configs {

/// The crafting recipes and slots; a type of its own so the container tells the two apart.
class CraftingRecipesDatabase final : public RecipesDatabaseBase {};

}  // namespace Meta::RecipeExecution::Configs

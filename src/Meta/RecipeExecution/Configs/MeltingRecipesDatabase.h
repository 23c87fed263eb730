#pragma once

#include "Meta/RecipeExecution/Configs/RecipesDatabaseBase.h"

namespace Meta::RecipeExecution::Configs {

/// The melting recipes and slots; a type of its own so the container tells the two apart.
class MeltingRecipesDatabase final : public RecipesDatabaseBase {};

}  // namespace Meta::RecipeExecution::Configs

#pragma once

#include "Meta/Quests/Configs/Goals/QuestGoal.h"

#include <string>

namespace Meta::Quests::Configs::Goals {

/// Recipes bought open.
class OpenRecipeQuestGoal final : public QuestGoal {
public:
    /// Set: only reports about this one recipe count.
    bool isConcreteRecipe = false;
    std::string recipeId;

    bool IsConcreteRecipe() const { return isConcreteRecipe; }
    const std::string& RecipeId() const { return recipeId; }
};

}  // namespace Meta::Quests::Configs::Goals

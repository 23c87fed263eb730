#pragma once

#include "Meta/Quests/Configs/Goals/QuestGoal.h"

#include <string>

namespace Meta::Quests::Configs::Goals {

/// Receipts crafted and collected.
class CraftResourceQuestGoal final : public QuestGoal {
public:
    /// Set: only reports about this one recipe count.
    bool isConcreteRecipeId = false;
    std::string recipeId;

    bool IsConcreteRecipeId() const { return isConcreteRecipeId; }
    const std::string& RecipeId() const { return recipeId; }
};

}  // namespace Meta::Quests::Configs::Goals

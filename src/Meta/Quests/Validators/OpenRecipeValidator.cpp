/*
 * Matches a reported recipe id against an OpenRecipeQuestGoal; a goal without a concrete recipe
 * accepts any id.
 */
#include "Meta/Quests/Validators/OpenRecipeValidator.h"

#include "Meta/Quests/Configs/Goals/OpenRecipeQuestGoal.h"
#include "Meta/Quests/Validators/ReportedArgument.h"

namespace Meta::Quests::Validators {

bool OpenRecipeValidator::Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const {
    const std::string* id = ReportedArgument::Id(arguments, MissingIdError);
    if (!id) return false;
    const auto* goal = dynamic_cast<const Configs::Goals::OpenRecipeQuestGoal*>(config.goal.get());
    // The null test must stay first, since the cast fails for other goal classes.
    return goal && (!goal->IsConcreteRecipe() || goal->RecipeId() == *id);
}

}  // namespace Meta::Quests::Validators

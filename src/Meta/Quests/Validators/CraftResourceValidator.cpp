/*
 * Matches the reported id against the recipe of a CraftResourceQuestGoal; a goal without a
 * concrete recipe accepts any id.
 */
#include "Meta/Quests/Validators/CraftResourceValidator.h"

#include "Meta/Quests/Configs/Goals/CraftResourceQuestGoal.h"
#include "Meta/Quests/Validators/ReportedArgument.h"

namespace Meta::Quests::Validators {

bool CraftResourceValidator::Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const {
    const std::string* id = ReportedArgument::Id(arguments, MissingIdError);
    // This return comes before the goal is read, so even a non-concrete goal needs an id.
    if (!id) return false;
    const auto* goal = dynamic_cast<const Configs::Goals::CraftResourceQuestGoal*>(config.goal.get());
    return goal && (!goal->IsConcreteRecipeId() || goal->RecipeId() == *id);
}

}  // namespace Meta::Quests::Validators

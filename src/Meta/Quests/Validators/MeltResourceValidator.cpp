/*
 * Matches the reported id against the recipe of a MeltResourceQuestGoal; the id compared is the
 * recipe's, so reports must carry that one.
 */
#include "Meta/Quests/Validators/MeltResourceValidator.h"

#include "Meta/Quests/Configs/Goals/MeltResourceQuestGoal.h"
#include "Meta/Quests/Validators/ReportedArgument.h"

namespace Meta::Quests::Validators {

bool MeltResourceValidator::Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const {
    const std::string* id = ReportedArgument::Id(arguments, MissingIdError);
    if (!id) return false;
    const auto* goal = dynamic_cast<const Configs::Goals::MeltResourceQuestGoal*>(config.goal.get());
    // A null cast gives false before any goal method is called.
    return goal && (!goal->IsConcreteRecipeId() || goal->RecipeId() == *id);
}

}  // namespace Meta::Quests::Validators

/*
 * Counts a module report when the quest's goal is a set-module goal that accepts any type or the
 * reported category.
 */
#include "Meta/Quests/Validators/SetModuleValidator.h"

#include "Meta/Quests/Configs/Goals/SetModuleQuestGoal.h"
#include "Meta/Quests/Validators/ReportedArgument.h"

namespace Meta::Quests::Validators {

bool SetModuleValidator::Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const {
    const auto category = ReportedArgument::Int(arguments, MissingIdError);
    if (!category) return false;
    const auto* goal = dynamic_cast<const Configs::Goals::SetModuleQuestGoal*>(config.goal.get());
    // The enum is compared as its int32_t number; a failed cast ends the test before goal is read.
    return goal && (!goal->IsConcreteType() || static_cast<int32_t>(goal->ModuleType()) == *category);
}

}  // namespace Meta::Quests::Validators

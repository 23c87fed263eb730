/*
 * Matches a reported module id against a MergeModuleQuestGoal; a goal without a concrete module
 * accepts any id.
 */
#include "Meta/Quests/Validators/MergeModuleValidator.h"

#include "Meta/Quests/Configs/Goals/MergeModuleQuestGoal.h"
#include "Meta/Quests/Validators/ReportedArgument.h"

namespace Meta::Quests::Validators {

bool MergeModuleValidator::Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const {
    const std::string* id = ReportedArgument::Id(arguments, MissingIdError);
    if (!id) return false;
    const auto* goal = dynamic_cast<const Configs::Goals::MergeModuleQuestGoal*>(config.goal.get());
    // The comparison is exact, so ids differing only in letter case do not match.
    return goal && (!goal->IsConcreteModule() || goal->ModuleId() == *id);
}

}  // namespace Meta::Quests::Validators

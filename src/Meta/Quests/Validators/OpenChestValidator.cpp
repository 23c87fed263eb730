/*
 * Matches a reported chest id against an OpenChestQuestGoal; a goal without a concrete chest
 * accepts any id.
 */
#include "Meta/Quests/Validators/OpenChestValidator.h"

#include "Meta/Quests/Configs/Goals/OpenChestQuestGoal.h"
#include "Meta/Quests/Validators/ReportedArgument.h"

namespace Meta::Quests::Validators {

bool OpenChestValidator::Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const {
    const std::string* id = ReportedArgument::Id(arguments, MissingIdError);
    if (!id) return false;
    const auto* goal = dynamic_cast<const Configs::Goals::OpenChestQuestGoal*>(config.goal.get());
    // With a concrete goal for "a", a report of "a" passes and "b" fails.
    return goal && (!goal->IsConcreteChest() || goal->ChestId() == *id);
}

}  // namespace Meta::Quests::Validators

/*
 * Matches a reported talent id against an OpenTalentQuestGoal; a goal without a concrete talent
 * accepts any id.
 */
#include "Meta/Quests/Validators/OpenTalentValidator.h"

#include "Meta/Quests/Configs/Goals/OpenTalentQuestGoal.h"
#include "Meta/Quests/Validators/ReportedArgument.h"

namespace Meta::Quests::Validators {

bool OpenTalentValidator::Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const {
    const std::string* id = ReportedArgument::Id(arguments, MissingIdError);
    if (!id) return false;
    const auto* goal = dynamic_cast<const Configs::Goals::OpenTalentQuestGoal*>(config.goal.get());
    // The talent id is read only when the goal is concrete; otherwise it plays no part.
    return goal && (!goal->IsConcreteTalent() || goal->TalentId() == *id);
}

}  // namespace Meta::Quests::Validators

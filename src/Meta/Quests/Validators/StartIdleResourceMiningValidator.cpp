/*
 * Counts an idle-mining report that names a planet when the quest's goal is an idle-mining start
 * goal open to any planet or set to that one.
 */
#include "Meta/Quests/Validators/StartIdleResourceMiningValidator.h"

#include "Meta/Quests/Configs/Goals/StartIdleResourceMiningQuestGoal.h"
#include "Meta/Quests/Validators/ReportedArgument.h"

namespace Meta::Quests::Validators {

bool StartIdleResourceMiningValidator::Validate(const Configs::QuestConfig& config,
                                                const Data::QuestArguments& arguments) const {
    const std::string* id = ReportedArgument::Id(arguments, MissingIdError);
    if (!id) return false;
    const auto* goal = dynamic_cast<const Configs::Goals::StartIdleResourceMiningQuestGoal*>(config.goal.get());
    // The null test comes first because the cast fails for other goals.
    return goal && (!goal->IsConcretePlanet() || goal->PlanetId() == *id);
}

}  // namespace Meta::Quests::Validators

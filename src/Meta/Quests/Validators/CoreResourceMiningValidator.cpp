/*
 * Matches the planet id of a core mining report against a CoreResourceMiningQuestGoal, taking any
 * id when the goal is not concrete.
 */
#include "Meta/Quests/Validators/CoreResourceMiningValidator.h"

#include "Meta/Quests/Configs/Goals/CoreResourceMiningQuestGoal.h"
#include "Meta/Quests/Validators/ReportedArgument.h"

namespace Meta::Quests::Validators {

bool CoreResourceMiningValidator::Validate(const Configs::QuestConfig& config,
                                           const Data::QuestArguments& arguments) const {
    const std::string* id = ReportedArgument::Id(arguments, MissingIdError);
    if (!id) return false;
    const auto* goal = dynamic_cast<const Configs::Goals::CoreResourceMiningQuestGoal*>(config.goal.get());
    // With a concrete goal on planet "a", a report of "a" passes and "b" fails.
    return goal && (!goal->IsConcretePlanet() || goal->PlanetId() == *id);
}

}  // namespace Meta::Quests::Validators

/*
 * Counts a session report that names a planet when the quest's goal is an arcade-session goal open
 * to any planet or set to that one.
 */
#include "Meta/Quests/Validators/StartArcadeSessionValidator.h"

#include "Meta/Quests/Configs/Goals/StartArcadeSessionQuestGoal.h"
#include "Meta/Quests/Validators/ReportedArgument.h"

namespace Meta::Quests::Validators {

bool StartArcadeSessionValidator::Validate(const Configs::QuestConfig& config,
                                           const Data::QuestArguments& arguments) const {
    const std::string* id = ReportedArgument::Id(arguments, MissingIdError);
    if (!id) return false;
    const auto* goal = dynamic_cast<const Configs::Goals::StartArcadeSessionQuestGoal*>(config.goal.get());
    // A goal of another type casts to null and gives false.
    return goal && (!goal->IsConcretePlanet() || goal->PlanetId() == *id);
}

}  // namespace Meta::Quests::Validators

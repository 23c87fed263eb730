/*
 * Matches a reported planet id against a BuyPlanetQuestGoal; a goal that names no planet accepts
 * any id.
 */
#include "Meta/Quests/Validators/BuyPlanetValidator.h"

#include "Meta/Quests/Configs/Goals/BuyPlanetQuestGoal.h"
#include "Meta/Quests/Validators/ReportedArgument.h"

namespace Meta::Quests::Validators {

bool BuyPlanetValidator::Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const {
    const std::string* id = ReportedArgument::Id(arguments, MissingIdError);
    if (!id) return false;
    const auto* goal = dynamic_cast<const Configs::Goals::BuyPlanetQuestGoal*>(config.goal.get());
    // A missing goal or one of another class leaves the cast null and gives false.
    return goal && (!goal->IsConcretePlanet() || goal->PlanetId() == *id);
}

}  // namespace Meta::Quests::Validators

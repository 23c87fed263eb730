/*
 * Matches the reported planet id against a LevelUpIdleResourceMiningQuestGoal, the goal class that
 * QuestTypeToGoalComparer pairs with LevelUpResourceMining.
 */
#include "Meta/Quests/Validators/LevelUpResourceMiningValidator.h"

#include "Meta/Quests/Configs/Goals/LevelUpIdleResourceMiningQuestGoal.h"
#include "Meta/Quests/Validators/ReportedArgument.h"

namespace Meta::Quests::Validators {

bool LevelUpResourceMiningValidator::Validate(const Configs::QuestConfig& config,
                                              const Data::QuestArguments& arguments) const {
    const std::string* id = ReportedArgument::Id(arguments, MissingIdError);
    if (!id) return false;
    const auto* goal = dynamic_cast<const Configs::Goals::LevelUpIdleResourceMiningQuestGoal*>(config.goal.get());
    // The planet is compared only for a concrete goal; otherwise any reported id passes.
    return goal && (!goal->IsConcretePlanet() || goal->PlanetId() == *id);
}

}  // namespace Meta::Quests::Validators

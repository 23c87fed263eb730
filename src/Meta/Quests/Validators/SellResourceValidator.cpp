/*
 * Counts a sale report that names an item when the quest's goal is a sell goal either open to any
 * item or set to that id. Another kind of goal, or none, gives false.
 */
#include "Meta/Quests/Validators/SellResourceValidator.h"

#include "Meta/Quests/Configs/Goals/SellResourceQuestGoal.h"
#include "Meta/Quests/Validators/ReportedArgument.h"

namespace Meta::Quests::Validators {

bool SellResourceValidator::Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const {
    const std::string* id = ReportedArgument::Id(arguments, MissingIdError);
    if (!id) return false;
    const auto* goal = dynamic_cast<const Configs::Goals::SellResourceQuestGoal*>(config.goal.get());
    return goal && (!goal->IsConcreteItem() || goal->ItemId() == *id);
}

}  // namespace Meta::Quests::Validators

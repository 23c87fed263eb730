/*
 * Matches the reported id against the item of a ResourceMiningQuestGoal; a goal without a concrete
 * item accepts any id.
 */
#include "Meta/Quests/Validators/ResourceMiningValidator.h"

#include "Meta/Quests/Configs/Goals/ResourceMiningQuestGoal.h"
#include "Meta/Quests/Validators/ReportedArgument.h"

namespace Meta::Quests::Validators {

bool ResourceMiningValidator::Validate(const Configs::QuestConfig& config,
                                       const Data::QuestArguments& arguments) const {
    const std::string* id = ReportedArgument::Id(arguments, MissingIdError);
    if (!id) return false;
    const auto* goal = dynamic_cast<const Configs::Goals::ResourceMiningQuestGoal*>(config.goal.get());
    // The id is compared with an item here, not a planet as in CoreResourceMiningValidator.
    return goal && (!goal->IsConcreteItem() || goal->ItemId() == *id);
}

}  // namespace Meta::Quests::Validators

#pragma once

#include "Meta/Quests/Configs/QuestConfig.h"
#include "Meta/Quests/Data/QuestArguments.h"

namespace Meta::Quests::Validators {

/// Whether a progress report concerns a quest. Validators keep no state.
class IQuestTargetValidator {
public:
    virtual ~IQuestTargetValidator() = default;
    virtual bool Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const = 0;
};

}  // namespace Meta::Quests::Validators

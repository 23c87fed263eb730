#pragma once

#include "Meta/Quests/Validators/IQuestTargetValidator.h"

namespace Meta::Quests::Validators {

/// A report names the chest; a concrete goal counts only its own.
class OpenChestValidator final : public IQuestTargetValidator {
public:
    static constexpr const char* MissingIdError = "OpenChestValidator - Not found chest id!";

    bool Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const override;
};

}  // namespace Meta::Quests::Validators

#pragma once

#include "Meta/Quests/Validators/IQuestTargetValidator.h"

namespace Meta::Quests::Validators {

/// A report names the talent; a concrete goal counts only its own.
class OpenTalentValidator final : public IQuestTargetValidator {
public:
    static constexpr const char* MissingIdError = "OpenTalentValidator - Not found talent id!";

    bool Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const override;
};

}  // namespace Meta::Quests::Validators

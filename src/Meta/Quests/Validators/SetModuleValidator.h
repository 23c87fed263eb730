#pragma once

#include "Meta/Quests/Validators/IQuestTargetValidator.h"

namespace Meta::Quests::Validators {

/// A report carries the module category as a number; a concrete goal counts only its own.
class SetModuleValidator final : public IQuestTargetValidator {
public:
    static constexpr const char* MissingIdError = "SetModuleValidator - Not found module type!";

    bool Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const override;
};

}  // namespace Meta::Quests::Validators

#pragma once

#include "Meta/Quests/Validators/IQuestTargetValidator.h"

namespace Meta::Quests::Validators {

/// A report names the module; a concrete goal counts only its own.
class MergeModuleValidator final : public IQuestTargetValidator {
public:
    static constexpr const char* MissingIdError = "MergeModuleValidator - Not found module id!";

    bool Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const override;
};

}  // namespace Meta::Quests::Validators

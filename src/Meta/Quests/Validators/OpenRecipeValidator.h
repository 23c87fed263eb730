#pragma once

#include "Meta/Quests/Validators/IQuestTargetValidator.h"

namespace Meta::Quests::Validators {

/// A report names the recipe; a concrete goal counts only its own.
class OpenRecipeValidator final : public IQuestTargetValidator {
public:
    static constexpr const char* MissingIdError = "OpenRecipeValidator - Not found recipe id!";

    bool Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const override;
};

}  // namespace Meta::Quests::Validators

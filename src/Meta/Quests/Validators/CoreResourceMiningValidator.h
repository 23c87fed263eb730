#pragma once

#include "Meta/Quests/Validators/IQuestTargetValidator.h"

namespace Meta::Quests::Validators {

/// A report names the planet; a concrete goal counts only its own.
class CoreResourceMiningValidator final : public IQuestTargetValidator {
public:
    static constexpr const char* MissingIdError = "CoreResourceMiningValidator - Not found planet id!";

    bool Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const override;
};

}  // namespace Meta::Quests::Validators

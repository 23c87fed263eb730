#pragma once

#include "Meta/Quests/Validators/IQuestTargetValidator.h"

namespace Meta::Quests::Validators {

/// A report names the item; a concrete goal counts only its own.
class ResourceMiningValidator final : public IQuestTargetValidator {
public:
    static constexpr const char* MissingIdError = "ResourceMiningValidator - Not found collected resource id!";

    bool Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const override;
};

}  // namespace Meta::Quests::Validators

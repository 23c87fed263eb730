#pragma once

#include "Meta/Quests/Validators/IQuestTargetValidator.h"

namespace Meta::Quests::Validators {

/// A report names the planet; a concrete goal counts only its own.
class BuyPlanetValidator final : public IQuestTargetValidator {
public:
    static constexpr const char* MissingIdError = "BuyPlanetValidator - Not found planet id!";

    bool Validate(const Configs::QuestConfig& config, const Data::QuestArguments& arguments) const override;
};

}  // namespace Meta::Quests::Validators

/*
 * Accepts any burn-fuel report without reading the config or the arguments, so a report without
 * arguments passes too.
 */
#pragma once

#include "Meta/Quests/Validators/IQuestTargetValidator.h"

namespace Meta::Quests::Validators {

/// Every BurnFuel report counts.
class BurnFuelValidator final : public IQuestTargetValidator {
public:
    bool Validate(const Configs::QuestConfig&, const Data::QuestArguments&) const override { return true; }
};

}  // namespace Meta::Quests::Validators

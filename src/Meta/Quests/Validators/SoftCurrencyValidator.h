/*
 * Accepts each report without reading the goal or the arguments, so an empty report counts too.
 */
#pragma once

#include "Meta/Quests/Validators/IQuestTargetValidator.h"

namespace Meta::Quests::Validators {

/// Every SoftCurrency report counts.
class SoftCurrencyValidator final : public IQuestTargetValidator {
public:
    bool Validate(const Configs::QuestConfig&, const Data::QuestArguments&) const override { return true; }
};

}  // namespace Meta::Quests::Validators

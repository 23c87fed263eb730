/*
 * Accepts any flight-distance report without reading the config or the arguments, so a report
 * without arguments passes too.
 */
#pragma once

#include "Meta/Quests/Validators/IQuestTargetValidator.h"

namespace Meta::Quests::Validators {

/// Every FlightDistance report counts.
class FlightDistanceValidator final : public IQuestTargetValidator {
public:
    bool Validate(const Configs::QuestConfig&, const Data::QuestArguments&) const override { return true; }
};

}  // namespace Meta::Quests::Validators

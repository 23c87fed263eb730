#pragma once

#include "Meta/Tutorials/Configs/IronMiningStepOneTutorialConfig.h"
#include "Meta/Tutorials/Steps/StartQuestStep.h"

#include <string>

namespace Meta::Tutorials::Scenarios::IronMiningStepOne {

/// Starts the mining quest unless it runs or is done.
class StartIronMiningQuestStep final : public Steps::StartQuestStep<Configs::IronMiningStepOneTutorialConfig> {
public:
    using StartQuestStep::StartQuestStep;

protected:
    std::string QuestId() const override { return Config().QuestId; }
};

}  // namespace Meta::Tutorials::Scenarios::IronMiningStepOne

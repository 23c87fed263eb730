/*
 * Gives the generic quest starter the melting tutorial's quest: the base class does the starting,
 * and the id comes from the config.
 */
#pragma once

#include "Meta/Tutorials/Configs/MeltingTutorialConfig.h"
#include "Meta/Tutorials/Steps/StartQuestStep.h"

#include <string>

namespace Meta::Tutorials::Scenarios::Melting {

/// Starts the melting tutorial's base mission.
class StartMeltingQuestStep final : public Steps::StartQuestStep<Configs::MeltingTutorialConfig> {
public:
    using StartQuestStep::StartQuestStep;

protected:
    std::string QuestId() const override { return Config().QuestId; }
};

}  // namespace Meta::Tutorials::Scenarios::Melting

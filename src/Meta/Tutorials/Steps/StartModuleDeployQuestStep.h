/*
 * Feeds the free-module config's QuestId to StartQuestStep, whose Run launches that mission unless
 * its goal is reached or it is in progress.
 */
#pragma once

#include "Meta/Tutorials/Configs/FreeModuleTutorialConfig.h"
#include "Meta/Tutorials/Steps/StartQuestStep.h"

#include <string>

namespace Meta::Tutorials::Steps {

/// Starts the free-module tutorial's base mission.
class StartModuleDeployQuestStep final : public StartQuestStep<Configs::FreeModuleTutorialConfig> {
public:
    using StartQuestStep::StartQuestStep;

protected:
    std::string QuestId() const override { return Config().QuestId; }
};

}  // namespace Meta::Tutorials::Steps

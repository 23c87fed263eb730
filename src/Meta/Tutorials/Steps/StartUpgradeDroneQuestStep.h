#pragma once

#include "Meta/Tutorials/Configs/UpgradeDroneTutorialConfig.h"
#include "Meta/Tutorials/Steps/StartQuestStep.h"

namespace Meta::Tutorials::Steps {

/// Starts the drone tutorial's mission for the drone talent.
class StartUpgradeDroneQuestStep final : public StartQuestStep<Configs::UpgradeDroneTutorialConfig> {
public:
    using StartQuestStep::StartQuestStep;

protected:
    std::string QuestId() const override { return Config().DroneQuestId; }
};

}  // namespace Meta::Tutorials::Steps

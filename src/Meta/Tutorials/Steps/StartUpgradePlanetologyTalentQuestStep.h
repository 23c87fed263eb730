#pragma once

#include "Meta/Tutorials/Configs/UpgradeDroneTutorialConfig.h"
#include "Meta/Tutorials/Steps/StartQuestStep.h"

namespace Meta::Tutorials::Steps {

/// Starts the mission that leads on to the planetology talent, once the drone is bought.
class StartUpgradePlanetologyTalentQuestStep final : public StartQuestStep<Configs::UpgradeDroneTutorialConfig> {
public:
    using StartQuestStep::StartQuestStep;

protected:
    std::string QuestId() const override { return Config().PlanetologyQuestId; }
};

}  // namespace Meta::Tutorials::Steps

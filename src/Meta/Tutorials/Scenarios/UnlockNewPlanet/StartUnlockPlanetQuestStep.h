#pragma once

#include "Meta/Tutorials/Configs/UnlockNewPlanetTutorialConfig.h"
#include "Meta/Tutorials/Steps/StartQuestStep.h"

#include <string>

namespace Meta::Tutorials::Scenarios::UnlockNewPlanet {

/// Starts the planet-buying quest unless it runs or is done.
class StartUnlockPlanetQuestStep final : public Steps::StartQuestStep<Configs::UnlockNewPlanetTutorialConfig> {
public:
    using StartQuestStep::StartQuestStep;

protected:
    std::string QuestId() const override { return Config().UnlockNewPlanetQuest; }
};

}  // namespace Meta::Tutorials::Scenarios::UnlockNewPlanet

#pragma once

#include "Meta/Tutorials/Base/TutorialBase.h"
#include "Meta/Tutorials/Configs/UnlockNewPlanetTutorialConfig.h"

#include <memory>

namespace Meta::Tutorials::Scenarios::UnlockNewPlanet {

/// Leads the player from the lobby to the new planet on the map and through its purchase.
/// The lobby and the map are locked from the camera flight until the planet is opened.
class UnlockNewPlanetTutorial final : public Base::TutorialBase<Configs::UnlockNewPlanetTutorialConfig> {
public:
    UnlockNewPlanetTutorial(std::shared_ptr<Configs::UnlockNewPlanetTutorialConfig> config,
                            std::shared_ptr<Factories::TutorialFactory> factory);
};

}  // namespace Meta::Tutorials::Scenarios::UnlockNewPlanet

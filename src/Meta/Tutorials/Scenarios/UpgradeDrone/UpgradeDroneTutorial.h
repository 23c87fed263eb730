#pragma once

#include "Meta/Tutorials/Base/TutorialBase.h"
#include "Meta/Tutorials/Configs/UpgradeDroneTutorialConfig.h"

#include <memory>

namespace Meta::Tutorials::Scenarios::UpgradeDrone {

/// The second talent: once the lobby is alone on screen, the drone's mission starts and
/// the player is led through the Talents button to buy the tutorial's node, after which
/// the planetology mission starts and the way out is shown.
class UpgradeDroneTutorial final : public Base::TutorialBase<Configs::UpgradeDroneTutorialConfig> {
public:
    UpgradeDroneTutorial(std::shared_ptr<Configs::UpgradeDroneTutorialConfig> config,
                         std::shared_ptr<Factories::TutorialFactory> factory);
};

}  // namespace Meta::Tutorials::Scenarios::UpgradeDrone

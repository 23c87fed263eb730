#pragma once

#include "Meta/Tutorials/Base/TutorialBase.h"
#include "Meta/Tutorials/Configs/UpgradeFuelTutorialConfig.h"

#include <memory>

namespace Meta::Tutorials::Scenarios::UpgradeFuel {

/// The first talent: the base missions start, the Talents button unlocks, the player
/// buys the tutorial's node, sees the whole tree and is shown the way out.
class UpgradeFuelTutorial final : public Base::TutorialBase<Configs::UpgradeFuelTutorialConfig> {
public:
    UpgradeFuelTutorial(std::shared_ptr<Configs::UpgradeFuelTutorialConfig> config,
                        std::shared_ptr<Factories::TutorialFactory> factory);
};

}  // namespace Meta::Tutorials::Scenarios::UpgradeFuel

#pragma once

#include "Meta/Tutorials/Base/TutorialBase.h"
#include "Meta/Tutorials/Configs/MeltingTutorialConfig.h"

#include <memory>

namespace Meta::Tutorials::Scenarios::Melting {

/// Starts the melting quest, unlocks melting, leads the player through the Craft button and
/// the melting tab to start one melt, explains its slot and waits until it is done.
class MeltingTutorial final : public Base::TutorialBase<Configs::MeltingTutorialConfig> {
public:
    MeltingTutorial(std::shared_ptr<Configs::MeltingTutorialConfig> config,
                    std::shared_ptr<Factories::TutorialFactory> factory);
};

}  // namespace Meta::Tutorials::Scenarios::Melting

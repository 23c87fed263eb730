#pragma once

#include "Meta/Tutorials/Configs/TutorialConfig.h"

#include <string>

namespace Meta::Tutorials::Configs {

/// Holds the tutorial flow until the mining quest's goal is reached.
class IronMiningStepTwoTutorialConfig : public TutorialConfig {
public:
    /// The base mission waited for (its id).
    std::string QuestId;
};

}  // namespace Meta::Tutorials::Configs

#pragma once

#include "Meta/Tutorials/Configs/TutorialConfig.h"

#include <string>

namespace Meta::Tutorials::Configs {

/// Starts a quest and holds the tutorial flow until its goal is reached.
class CoreDestructionTutorialConfig : public TutorialConfig {
public:
    /// The base mission started and waited for (its id).
    std::string QuestId;
};

}  // namespace Meta::Tutorials::Configs

#pragma once

#include "Meta/Tutorials/Configs/TutorialConfig.h"

#include <memory>
#include <vector>

namespace Meta::Tutorials::Configs {

/// The tutorials of the game; the list order is the launch priority.
struct TutorialDatabase {
    std::vector<std::shared_ptr<TutorialConfig>> Tutorials;
};

}  // namespace Meta::Tutorials::Configs

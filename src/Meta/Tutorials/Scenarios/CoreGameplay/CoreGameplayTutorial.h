#pragma once

#include "Meta/Tutorials/Base/TutorialBase.h"
#include "Meta/Tutorials/Configs/CoreGameplayTutorialConfig.h"

#include <memory>

namespace Meta::Tutorials::Scenarios::CoreGameplay {

/// A new player's first run: guided until the ship nears the core, then done when the
/// run ends.
class CoreGameplayTutorial final : public Base::TutorialBase<Configs::CoreGameplayTutorialConfig> {
public:
    CoreGameplayTutorial(std::shared_ptr<Configs::CoreGameplayTutorialConfig> config,
                         std::shared_ptr<Factories::TutorialFactory> factory);
};

}  // namespace Meta::Tutorials::Scenarios::CoreGameplay

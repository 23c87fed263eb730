#pragma once

#include "Meta/Tutorials/Base/TutorialBase.h"
#include "Meta/Tutorials/Configs/FreeModuleTutorialConfig.h"

#include <memory>

namespace Meta::Tutorials::Scenarios::FreeModule {

/// Switches the first offers on, unlocks the Shop and leads into it to a free chest that
/// drops the tutorial's module. Saved as completed when its last step ends.
class FreeModuleTutorial final : public Base::TutorialBase<Configs::FreeModuleTutorialConfig> {
public:
    FreeModuleTutorial(std::shared_ptr<Configs::FreeModuleTutorialConfig> config,
                       std::shared_ptr<Factories::TutorialFactory> factory);
};

}  // namespace Meta::Tutorials::Scenarios::FreeModule

#pragma once

#include "Meta/Tutorials/Base/TutorialBase.h"
#include "Meta/Tutorials/Configs/ModuleDeployTutorialConfig.h"

#include <memory>

namespace Meta::Tutorials::Scenarios::ModuleDeploy {

/// Unlocks the Modules button and has the player equip the first module of the inventory.
/// Saved as completed when its last step ends.
class ModuleDeployTutorial final : public Base::TutorialBase<Configs::ModuleDeployTutorialConfig> {
public:
    ModuleDeployTutorial(std::shared_ptr<Configs::ModuleDeployTutorialConfig> config,
                         std::shared_ptr<Factories::TutorialFactory> factory);
};

}  // namespace Meta::Tutorials::Scenarios::ModuleDeploy

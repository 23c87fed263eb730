#pragma once

#include "Meta/Dialogues/Configs/DialogueConfig.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"

#include <memory>

namespace Meta::Tutorials::Configs {

/// The modules window's first visit: the first module of the inventory equipped.
class ModuleDeployTutorialConfig : public TutorialConfig {
public:
    /// The hand's angles at the Modules button.
    float ClickAnimationStartAngle = 0.f;
    float ClickAnimationEndAngle = -60.f;
    /// Said at the inventory's module.
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> DeployModuleDialogue;
    /// Said at the Modules button.
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> DroneUpgradeDialogue;
};

}  // namespace Meta::Tutorials::Configs

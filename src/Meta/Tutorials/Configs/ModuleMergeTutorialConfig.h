#pragma once

#include "Meta/Dialogues/Configs/DialogueConfig.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"

#include <memory>

namespace Meta::Tutorials::Configs {

/// The merge tab of the modules window, shown once the player holds duplicates.
class ModuleMergeTutorialConfig : public TutorialConfig {
public:
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> StartMergeDialog;
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> EndMergeDialog;
    /// The hands' angles and fade-in at the Modules button and the merge tab.
    float ClickAnimationStartAngle = 0.f;
    float ClickAnimationEndAngle = -60.f;
    float ClickAnimationFadeDuration = 0.25f;
};

}  // namespace Meta::Tutorials::Configs

#pragma once

#include "Meta/Dialogues/Configs/DialogueConfig.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"

#include <memory>
#include <string>

namespace Meta::Tutorials::Configs {

/// Starts the mining quest, says what it asks and points at Play.
class IronMiningStepOneTutorialConfig : public TutorialConfig {
public:
    /// The base mission started (its id).
    std::string QuestId;
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> NewExperienceDialogue;
    /// Fade-in of the pointer on Play, seconds.
    float ClickAnimationFadeDuration = 0.25f;
};

}  // namespace Meta::Tutorials::Configs

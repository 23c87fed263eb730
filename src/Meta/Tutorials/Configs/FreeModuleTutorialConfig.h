#pragma once

#include "Meta/Dialogues/Configs/DialogueConfig.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"

#include <memory>
#include <string>

namespace Meta::Tutorials::Configs {

/// The shop's first visit: the offers switched on, the Shop button unlocked, and one chest
/// opened for free that can drop only `ModuleId`.
class FreeModuleTutorialConfig : public TutorialConfig {
public:
    /// The base mission started on the way.
    std::string QuestId;
    /// The chest card the shop scrolls to.
    std::string ChestId;
    std::string ModuleId;
    float ScrollDelay = 1.f;
    /// The shop's normalised scroll position to reach.
    float ScrollY = 1500.f;
    float ScrollDuration = 1.5f;
    float ChestFocusDuration = 1.5f;
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> FreeRewardDialogue;
};

}  // namespace Meta::Tutorials::Configs

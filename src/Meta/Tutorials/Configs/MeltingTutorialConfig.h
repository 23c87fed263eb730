#pragma once

#include "Meta/Dialogues/Configs/DialogueConfig.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Meta::Tutorials::Configs {

/// Unlocks melting, leads the player through the Craft button and the melting tab into the
/// melting window, has them start one melt and tells them when it is done.
class MeltingTutorialConfig : public TutorialConfig {
public:
    /// The base mission started first.
    std::string QuestId;
    /// The melt to start and wait for.
    std::string RecipeId;
    /// Seconds the pointers at the tab and the recipe take to fade in.
    float ClickAnimationFadeDuration = 0.25f;
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> FinishMeltingDialogue;
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> StartMeltingDialogue;
    /// The ingredient topped up to RequiredResourceAmount before the melting window opens.
    std::string RequiredResourceId;
    int32_t RequiredResourceAmount = 0;
    /// Seconds of the shade's fade-in and the wait at the melting tab.
    float MeltingTabFocusDuration = 0;
    /// Seconds of the shade's fade-in and the wait at the recipe.
    float RecipeFocusDuration = 0;
    /// Seconds before the pointer at the recipe appears.
    float RecipeClickDelay = 0;
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> MeltingExplanationDialogue;
};

}  // namespace Meta::Tutorials::Configs

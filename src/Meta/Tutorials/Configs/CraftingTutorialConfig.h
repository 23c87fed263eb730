#pragma once

#include "Meta/Dialogues/Configs/DialogueConfig.h"
#include "Meta/Tutorials/Configs/TutorialConfig.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Meta::Tutorials::Configs {

/// Leads the player through the Craft button and the inventory's crafting tab into the
/// crafting window, where they start one recipe.
class CraftingTutorialConfig : public TutorialConfig {
public:
    /// The base mission started first.
    std::string QuestId;
    std::string RecipeId;
    /// Seconds the pointer at the crafting tab takes to fade in.
    float ClickAnimationFadeDuration = 0.25f;
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> CraftingExplanationDialogue;
    /// The ingredient topped up to RequiredResourceAmount before the crafting window opens.
    std::string RequiredResourceId;
    int32_t RequiredResourceAmount = 0;
    /// Seconds of the shade's fade-in and the wait at the crafting tab.
    float CraftingTabFocusDuration = 0.75f;
    /// Written to the crafting-tab pointer's EndAngle.
    float ClickAnimationStartAngle = -60.f;
};

}  // namespace Meta::Tutorials::Configs

/*
 * Hands the quest id from the crafting config to the shared quest-starting step, so another
 * mission can be chosen in the config without touching this class.
 */
#pragma once

#include "Meta/Tutorials/Configs/CraftingTutorialConfig.h"
#include "Meta/Tutorials/Steps/StartQuestStep.h"

#include <string>

namespace Meta::Tutorials::Scenarios::Crafting {

/// Starts the crafting tutorial's base mission.
class StartCraftingQuestStep final : public Steps::StartQuestStep<Configs::CraftingTutorialConfig> {
public:
    using StartQuestStep::StartQuestStep;

protected:
    std::string QuestId() const override { return Config().QuestId; }
};

}  // namespace Meta::Tutorials::Scenarios::Crafting

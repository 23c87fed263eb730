#pragma once

#include "Meta/Tutorials/Base/TutorialBase.h"
#include "Meta/Tutorials/Configs/CraftingTutorialConfig.h"

#include <memory>

namespace Meta::Tutorials::Scenarios::Crafting {

/// Starts the crafting quest, unlocks the Craft button and leads the player through the
/// inventory's crafting tab to start one recipe in the crafting window.
class CraftingTutorial final : public Base::TutorialBase<Configs::CraftingTutorialConfig> {
public:
    CraftingTutorial(std::shared_ptr<Configs::CraftingTutorialConfig> config,
                     std::shared_ptr<Factories::TutorialFactory> factory);
};

}  // namespace Meta::Tutorials::Scenarios::Crafting

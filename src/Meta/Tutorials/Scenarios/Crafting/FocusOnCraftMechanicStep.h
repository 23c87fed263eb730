/*
 * Plugs the crafting tutorial's two choices, the Craft feature and the explanation dialogue, into
 * the shared step that focuses a mechanic's button and talks over it.
 */
#pragma once

#include "Meta/Tutorials/Configs/CraftingTutorialConfig.h"
#include "Meta/Tutorials/Steps/FocusOnMechanicWithDialogueStep.h"

namespace Meta::Tutorials::Scenarios::Crafting {

/// Points at the lobby's Craft button while the robot explains crafting.
class FocusOnCraftMechanicStep final : public Steps::FocusOnMechanicWithDialogueStep<Configs::CraftingTutorialConfig> {
public:
    using FocusOnMechanicWithDialogueStep::FocusOnMechanicWithDialogueStep;

protected:
    LockButton::FeatureType FeatureType() const override { return LockButton::FeatureType::Craft; }
    std::shared_ptr<const Dialogues::Configs::DialogueConfig> Dialogue() const override {
        // Read from the config on each call, so the step keeps no dialogue of its own.
        return Config().CraftingExplanationDialogue;
    }
};

}  // namespace Meta::Tutorials::Scenarios::Crafting

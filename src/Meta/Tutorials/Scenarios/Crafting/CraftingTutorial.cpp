/*
 * Assembles the crafting tutorial as a fixed sequence: wait for a clear lobby, start the quest,
 * unlock crafting, then lead the player through the inventory window to the recipe. Steps that
 * point at something alternate with steps that wait for a window to load, so a focus step finds
 * its target in place. The numbers give the order, so inserting a step means renumbering those
 * after it.
 */
#include "Meta/Tutorials/Scenarios/Crafting/CraftingTutorial.h"

#include "Meta/Tutorials/Scenarios/Crafting/AddRequiredResourceForCraftingStep.h"
#include "Meta/Tutorials/Scenarios/Crafting/FocusOnCraftMechanicStep.h"
#include "Meta/Tutorials/Scenarios/Crafting/FocusOnCraftingRecipeStep.h"
#include "Meta/Tutorials/Scenarios/Crafting/FocusOnCraftingTabStep.h"
#include "Meta/Tutorials/Scenarios/Crafting/StartCraftingQuestStep.h"
#include "Meta/Tutorials/Steps/UnlockCraftMechanicStep.h"
#include "Meta/Tutorials/Steps/WaitForNextFrameStep.h"
#include "Meta/Tutorials/Steps/WaitInventoryWindowLoadStep.h"
#include "Meta/Tutorials/Steps/WaitRecipeWindowLoadStep.h"
#include "Meta/Tutorials/Steps/WaitUntilOnlyLobbyWindowLeftStep.h"

// The steps' collaborators, which the container builds them with.
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/RecipeExecution/Services/CraftingService.h"
#include "Meta/Tutorials/Hud/Controllers/RecipesTutorialHUDController.h"

#include <utility>

namespace Meta::Tutorials::Scenarios::Crafting {

CraftingTutorial::CraftingTutorial(std::shared_ptr<Configs::CraftingTutorialConfig> config,
                                   std::shared_ptr<Factories::TutorialFactory> factory)
    : TutorialBase(std::move(config), std::move(factory)) {
    AddStep<Steps::WaitUntilOnlyLobbyWindowLeftStep>(0);
    AddStep<StartCraftingQuestStep>(1);
    // The mechanic is unlocked before the next step draws attention to it.
    AddStep<Steps::UnlockCraftMechanicStep>(2);
    AddStep<FocusOnCraftMechanicStep>(3);
    AddStep<Steps::WaitInventoryWindowLoadStep>(4);
    // Leaves a frame between the window's loading and the focus on its tab.
    AddStep<Steps::WaitForNextFrameStep>(5);
    AddStep<FocusOnCraftingTabStep>(6);
    // Topped up ahead of the recipe window, so the ingredient is there when the recipe is shown.
    AddStep<AddRequiredResourceForCraftingStep>(7);
    AddStep<Steps::WaitRecipeWindowLoadStep>(8);
    // No completion step of its own: the tutorial is saved as completed when this one ends.
    AddStep<FocusOnCraftingRecipeStep>(9);
}

}  // namespace Meta::Tutorials::Scenarios::Crafting

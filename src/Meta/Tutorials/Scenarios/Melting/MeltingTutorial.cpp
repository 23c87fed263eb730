/*
 * Builds the melting tutorial as one chain of steps numbered 0 to 13. It runs from the quest and
 * the unlock through the Craft button, the melting tab and the recipe to the wait for the finished
 * melt. Several steps rely on what an earlier one left behind, such as locks, shade or an open
 * window, so their order matters.
 */
#include "Meta/Tutorials/Scenarios/Melting/MeltingTutorial.h"

#include "Meta/Tutorials/Scenarios/Melting/AddRequiredResourceForMeltingStep.h"
#include "Meta/Tutorials/Scenarios/Melting/FinishMeltingStep.h"
#include "Meta/Tutorials/Scenarios/Melting/FocusOnMeltingMechanicStep.h"
#include "Meta/Tutorials/Scenarios/Melting/FocusOnMeltingRecipeStep.h"
#include "Meta/Tutorials/Scenarios/Melting/FocusOnMeltingTabStep.h"
#include "Meta/Tutorials/Scenarios/Melting/StartMeltingQuestStep.h"
#include "Meta/Tutorials/Scenarios/Melting/StartMeltingStep.h"
#include "Meta/Tutorials/Steps/SaveTutorialCompletionStep.h"
#include "Meta/Tutorials/Steps/UnlockMeltingMechanicStep.h"
#include "Meta/Tutorials/Steps/WaitForNextFrameStep.h"
#include "Meta/Tutorials/Steps/WaitInventoryWindowLoadStep.h"
#include "Meta/Tutorials/Steps/WaitRecipeWindowLoadStep.h"
#include "Meta/Tutorials/Steps/WaitUntilOnlyLobbyWindowLeftStep.h"

// The steps' collaborators, which the container builds them with.
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/RecipeExecution/Services/MeltingService.h"
#include "Meta/Tutorials/Hud/Controllers/RecipesTutorialHUDController.h"

#include <utility>

namespace Meta::Tutorials::Scenarios::Melting {

MeltingTutorial::MeltingTutorial(std::shared_ptr<Configs::MeltingTutorialConfig> config,
                                 std::shared_ptr<Factories::TutorialFactory> factory)
    : TutorialBase(std::move(config), std::move(factory)) {
    AddStep<Steps::WaitUntilOnlyLobbyWindowLeftStep>(0);
    AddStep<StartMeltingQuestStep>(1);
    // Unlocks melting before the next step sends the player to the Craft button.
    AddStep<Steps::UnlockMeltingMechanicStep>(2);
    AddStep<FocusOnMeltingMechanicStep>(3);
    // The Craft click opens the inventory, and its tab can be pointed at only once that window has
    // loaded.
    AddStep<Steps::WaitInventoryWindowLoadStep>(4);
    AddStep<Steps::WaitForNextFrameStep>(5);
    AddStep<FocusOnMeltingTabStep>(6);
    // Placed ahead of the recipe step, so the ingredient is there when the player is asked to
    // start the melt.
    AddStep<AddRequiredResourceForMeltingStep>(7);
    AddStep<Steps::WaitRecipeWindowLoadStep>(8);
    AddStep<Steps::WaitForNextFrameStep>(9);
    AddStep<FocusOnMeltingRecipeStep>(10);
    // Saved before the melt is done: a player who quits during it is not guided again.
    AddStep<Steps::SaveTutorialCompletionStep>(11);
    // Leaves its shade and highlight up for step 13, which clears them in its Run.
    AddStep<StartMeltingStep>(12);
    AddStep<FinishMeltingStep>(13);
}

}  // namespace Meta::Tutorials::Scenarios::Melting

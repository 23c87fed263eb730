/*
 * Puts the merge tutorial together as eight numbered steps. The first four wait for the windows
 * and lead to the module mechanic, the next two point out the merge tab and explain merging, and
 * the last two save the completion and wait for the merge. The constructor only hands its config
 * and factory to the base and registers the step types.
 */
#include "Meta/Tutorials/Scenarios/ModuleMerge/ModuleMergeTutorial.h"

#include "Meta/Tutorials/Scenarios/ModuleMerge/FocusOnMergeTabStep.h"
#include "Meta/Tutorials/Scenarios/ModuleMerge/FocusOnModuleMechanicStep.h"
#include "Meta/Tutorials/Scenarios/ModuleMerge/MergeStep.h"
#include "Meta/Tutorials/Scenarios/ModuleMerge/StartMergeDialogStep.h"
#include "Meta/Tutorials/Steps/SaveTutorialCompletionStep.h"
#include "Meta/Tutorials/Steps/WaitForNextFrameStep.h"
#include "Meta/Tutorials/Steps/WaitModuleWindowLoadStep.h"
#include "Meta/Tutorials/Steps/WaitUntilOnlyLobbyOrModuleWindowLeftStep.h"

// The steps' collaborators, which the container builds them with.
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Modules/Transmitters/ModulesActionTransmitter.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/ModuleTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "packages/windows/Keeper/WindowsKeeper.h"

#include <utility>

namespace Meta::Tutorials::Scenarios::ModuleMerge {

ModuleMergeTutorial::ModuleMergeTutorial(std::shared_ptr<Configs::ModuleMergeTutorialConfig> config,
                                         std::shared_ptr<Factories::TutorialFactory> factory)
    : TutorialBase(std::move(config), std::move(factory)) {
    AddStep<Steps::WaitUntilOnlyLobbyOrModuleWindowLeftStep>(0);
    AddStep<FocusOnModuleMechanicStep>(1);
    AddStep<Steps::WaitModuleWindowLoadStep>(2);
    AddStep<Steps::WaitForNextFrameStep>(3);
    AddStep<FocusOnMergeTabStep>(4);
    // This step ends with the merge panel and the inventory highlighted, and MergeStep works under
    // that highlight, so a step put between 5 and 7 must leave the shade as it is.
    AddStep<StartMergeDialogStep>(5);
    AddStep<Steps::SaveTutorialCompletionStep>(6);
    AddStep<MergeStep>(7);
}

}  // namespace Meta::Tutorials::Scenarios::ModuleMerge

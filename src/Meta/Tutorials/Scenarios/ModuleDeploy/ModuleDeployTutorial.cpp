/*
 * Puts the module tutorial together from seven numbered steps: wait for the lobby, unlock the
 * button, point at it, wait for the window and one more frame, then have a card tapped and
 * equipped. The constructor hands config and factory to the base and registers the steps.
 */
#include "Meta/Tutorials/Scenarios/ModuleDeploy/ModuleDeployTutorial.h"

#include "Meta/Tutorials/Scenarios/ModuleDeploy/FocusOnModuleMechanicStep.h"
#include "Meta/Tutorials/Scenarios/ModuleDeploy/ModuleClickStep.h"
#include "Meta/Tutorials/Scenarios/ModuleDeploy/ModuleEquipStep.h"
#include "Meta/Tutorials/Steps/UnlockModuleMechanicStep.h"
#include "Meta/Tutorials/Steps/WaitForNextFrameStep.h"
#include "Meta/Tutorials/Steps/WaitModuleWindowLoadStep.h"
#include "Meta/Tutorials/Steps/WaitUntilOnlyLobbyWindowLeftStep.h"

// The steps' collaborators, which the container builds them with.
#include "Meta/Modules/Services/ModulesService.h"
#include "Meta/Modules/Transmitters/ModulesActionTransmitter.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/ModuleTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "packages/windows/Keeper/WindowsKeeper.h"

#include <utility>

namespace Meta::Tutorials::Scenarios::ModuleDeploy {

ModuleDeployTutorial::ModuleDeployTutorial(std::shared_ptr<Configs::ModuleDeployTutorialConfig> config,
                                           std::shared_ptr<Factories::TutorialFactory> factory)
    : TutorialBase(std::move(config), std::move(factory)) {
    // The numbers run from 0 to 6 without gaps, so a step put in the middle means renumbering
    // those after it.
    AddStep<Steps::WaitUntilOnlyLobbyWindowLeftStep>(0);
    AddStep<Steps::UnlockModuleMechanicStep>(1);
    // Leaves the lobby locked until ModuleClickStep ends.
    AddStep<FocusOnModuleMechanicStep>(2);
    // Comes before ModuleClickStep, which reports an error when it finds no card.
    AddStep<Steps::WaitModuleWindowLoadStep>(3);
    AddStep<Steps::WaitForNextFrameStep>(4);
    AddStep<ModuleClickStep>(5);
    AddStep<ModuleEquipStep>(6);
}

}  // namespace Meta::Tutorials::Scenarios::ModuleDeploy

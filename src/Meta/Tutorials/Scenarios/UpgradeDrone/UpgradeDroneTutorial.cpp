/*
 * Lays out the drone tutorial as a numbered list of steps, mixing shared steps with three of its
 * own. The constructor holds no other logic: what happens on screen, and when a step is done, is
 * decided in the step classes.
 */
#include "Meta/Tutorials/Scenarios/UpgradeDrone/UpgradeDroneTutorial.h"

#include "Meta/Tutorials/Scenarios/UpgradeDrone/FocusOnTalentMechanicStep.h"
#include "Meta/Tutorials/Scenarios/UpgradeDrone/TalentClickStep.h"
#include "Meta/Tutorials/Scenarios/UpgradeDrone/UpgradeDroneStep.h"
#include "Meta/Tutorials/Steps/FocusOnTalentWindowExitStep.h"
#include "Meta/Tutorials/Steps/SaveTutorialCompletionStep.h"
#include "Meta/Tutorials/Steps/StartUpgradeDroneQuestStep.h"
#include "Meta/Tutorials/Steps/StartUpgradePlanetologyTalentQuestStep.h"
#include "Meta/Tutorials/Steps/WaitForNextFrameStep.h"
#include "Meta/Tutorials/Steps/WaitTalentWindowLoadStep.h"
#include "Meta/Tutorials/Steps/WaitUntilOnlyLobbyWindowLeftStep.h"

// The steps' collaborators, which the container builds them with.
#include "GameTime/Services/TimeService.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Lobby/Services/LobbyActionTransmitter.h"
#include "Meta/Missions/Services/BaseMissionsService.h"
#include "Meta/Talents/Services/TalentsActionTransmitter.h"
#include "Meta/Talents/Services/TalentsService.h"
#include "Meta/Tutorials/Hud/Controllers/GlobalMapTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/TalentsTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"
#include "packages/windows/Keeper/WindowsKeeper.h"

#include <utility>

namespace Meta::Tutorials::Scenarios::UpgradeDrone {

// Both arguments are moved into the base, so the body must go through AddStep and Config() and not
// through the parameters, which are empty by then.
UpgradeDroneTutorial::UpgradeDroneTutorial(std::shared_ptr<Configs::UpgradeDroneTutorialConfig> config,
                                           std::shared_ptr<Factories::TutorialFactory> factory)
    : TutorialBase(std::move(config), std::move(factory)) {
    // The numbers run from 0 to 9 in the order written. A step put in between means renumbering
    // those below it.
    AddStep<Steps::WaitUntilOnlyLobbyWindowLeftStep>(0);
    AddStep<Steps::StartUpgradeDroneQuestStep>(1);
    AddStep<FocusOnTalentMechanicStep>(2);
    // Stands between the lobby's button and the node, because TalentClickStep works on a node
    // inside the talents window.
    AddStep<Steps::WaitTalentWindowLoadStep>(3);
    AddStep<Steps::WaitForNextFrameStep>(4);
    // This step turns the lobby off and the next one turns it back on as it ends, so the two
    // belong together and in this order.
    AddStep<TalentClickStep>(5);
    AddStep<UpgradeDroneStep>(6);
    AddStep<Steps::StartUpgradePlanetologyTalentQuestStep>(7);
    // Comes before the exit step, so that saving does not hang on the player following the way
    // out.
    AddStep<Steps::SaveTutorialCompletionStep>(8);
    // AddStep hands back the new step, which lets its timer be set here from this tutorial's
    // config.
    AddStep<Steps::FocusOnTalentWindowExitStep>(9)->SetExitAnimationTimer(Config().ClickOnExitTimer);
}

}  // namespace Meta::Tutorials::Scenarios::UpgradeDrone

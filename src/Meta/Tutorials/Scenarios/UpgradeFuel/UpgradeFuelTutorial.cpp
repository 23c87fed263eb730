/*
 * Lays out the fuel tutorial as eleven numbered steps, five of them its own and the rest shared.
 * The constructor only registers them and sets one timer. Their order matters, because some steps
 * leave the shade or the locks in place for a later one to remove.
 */
#include "Meta/Tutorials/Scenarios/UpgradeFuel/UpgradeFuelTutorial.h"

#include "Meta/Tutorials/Scenarios/UpgradeFuel/FocusOnTalentMechanicStep.h"
#include "Meta/Tutorials/Scenarios/UpgradeFuel/StartAllTutorialQuestsStep.h"
#include "Meta/Tutorials/Scenarios/UpgradeFuel/TalentClickStep.h"
#include "Meta/Tutorials/Scenarios/UpgradeFuel/TalentTreeZoomStep.h"
#include "Meta/Tutorials/Scenarios/UpgradeFuel/UpgradeFuelStep.h"
#include "Meta/Tutorials/Steps/AddResourceForCapacityUpgrade.h"
#include "Meta/Tutorials/Steps/FocusOnTalentWindowExitStep.h"
#include "Meta/Tutorials/Steps/SaveTutorialCompletionStep.h"
#include "Meta/Tutorials/Steps/UnlockTalentMechanicStep.h"
#include "Meta/Tutorials/Steps/WaitForNextFrameStep.h"
#include "Meta/Tutorials/Steps/WaitTalentWindowLoadStep.h"

// The steps' collaborators, which the container builds them with.
#include "Game/Resources/Providers/PlayerResourcesProvider.h"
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

namespace Meta::Tutorials::Scenarios::UpgradeFuel {

// The base owns the config and the factory once they are moved, so the body reads the config
// through Config().
UpgradeFuelTutorial::UpgradeFuelTutorial(std::shared_ptr<Configs::UpgradeFuelTutorialConfig> config,
                                         std::shared_ptr<Factories::TutorialFactory> factory)
    : TutorialBase(std::move(config), std::move(factory)) {
    // The numbers run from 0 to 10 as written, and a step added in the middle shifts those below
    // it.
    AddStep<StartAllTutorialQuestsStep>(0);
    AddStep<Steps::UnlockTalentMechanicStep>(1);
    // Follows the unlock step, since it points the player at the Talents button.
    AddStep<FocusOnTalentMechanicStep>(2);
    AddStep<Steps::AddResourceForCapacityUpgrade>(3);
    // The steps that work on the tree and its info panel all come after this wait.
    AddStep<Steps::WaitTalentWindowLoadStep>(4);
    AddStep<Steps::WaitForNextFrameStep>(5);
    // Keeps its shade when it ends; UpgradeFuelStep moves the highlight under that shade and fades
    // it out, so the two must stay next to each other.
    AddStep<TalentClickStep>(6);
    AddStep<UpgradeFuelStep>(7);
    // Saved right after the purchase, so that neither the zoom nor the exit hint has to finish
    // first.
    AddStep<Steps::SaveTutorialCompletionStep>(8);
    // Also lifts the locks that UpgradeFuelStep leaves on, so taking this step out would leave the
    // lobby and the tree locked at that point.
    AddStep<TalentTreeZoomStep>(9);
    // The timer is set on the step that AddStep returns.
    AddStep<Steps::FocusOnTalentWindowExitStep>(10)->SetExitAnimationTimer(Config().ClickOnExitTimer);
}

}  // namespace Meta::Tutorials::Scenarios::UpgradeFuel

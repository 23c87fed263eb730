/*
 * Builds the first iron mining tutorial as a chain of steps, added in the constructor and numbered
 * 0 to 4 in the order of play. The quest to start and the dialogue to show come from the config,
 * not from this code.
 */
#include "Meta/Tutorials/Scenarios/IronMiningStepOne/IronMiningStepOneTutorial.h"

#include "Meta/Tutorials/Scenarios/IronMiningStepOne/FocusOnPlayButtonStep.h"
#include "Meta/Tutorials/Scenarios/IronMiningStepOne/NewExperienceDialogStep.h"
#include "Meta/Tutorials/Scenarios/IronMiningStepOne/StartIronMiningQuestStep.h"
#include "Meta/Tutorials/Steps/SaveTutorialCompletionStep.h"
#include "Meta/Tutorials/Steps/WaitUntilOnlyLobbyWindowLeftStep.h"

// The steps' collaborators, which the container builds them with.
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/Lobby/Services/LobbyActionTransmitter.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"

#include <utility>

namespace Meta::Tutorials::Scenarios::IronMiningStepOne {

IronMiningStepOneTutorial::IronMiningStepOneTutorial(std::shared_ptr<Configs::IronMiningStepOneTutorialConfig> config,
                                                     std::shared_ptr<Factories::TutorialFactory> factory)
    : TutorialBase(std::move(config), std::move(factory)) {
    AddStep<Steps::WaitUntilOnlyLobbyWindowLeftStep>(0);
    AddStep<StartIronMiningQuestStep>(1);
    // Comes after the quest's start: quitting before this point leaves the tutorial unsaved, and
    // when it plays again step 1 passes over a quest that already runs.
    AddStep<Steps::SaveTutorialCompletionStep>(2);
    AddStep<NewExperienceDialogStep>(3);
    // Follows the dialogue step because that step's End unlocks the lobby again.
    AddStep<FocusOnPlayButtonStep>(4);
}

}  // namespace Meta::Tutorials::Scenarios::IronMiningStepOne

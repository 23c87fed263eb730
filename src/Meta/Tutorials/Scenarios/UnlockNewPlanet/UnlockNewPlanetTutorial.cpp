/*
 * Lines up the six steps that take the player from the lobby to buying a planet on the map. The
 * steps pass state on through the game rather than through this class: the zoom step locks the
 * lobby and the map and enlarges the planet, the focus step scales it back, and the purchase step
 * unlocks both. Their numbers, 0 to 5, therefore have to keep this order.
 */
#include "Meta/Tutorials/Scenarios/UnlockNewPlanet/UnlockNewPlanetTutorial.h"

#include "Meta/Tutorials/Scenarios/UnlockNewPlanet/FocusOnPlanetStep.h"
#include "Meta/Tutorials/Scenarios/UnlockNewPlanet/StartUnlockPlanetQuestStep.h"
#include "Meta/Tutorials/Scenarios/UnlockNewPlanet/UnlockPlanetStep.h"
#include "Meta/Tutorials/Scenarios/UnlockNewPlanet/ZoomToPlanetStep.h"
#include "Meta/Tutorials/Steps/WaitForNextFrameStep.h"
#include "Meta/Tutorials/Steps/WaitUntilOnlyLobbyWindowLeftStep.h"

// The steps' collaborators, which the container builds them with.
#include "Game/Camera/Providers/CamerasProvider.h"
#include "Meta/Dialogues/Services/IDialogueService.h"
#include "Meta/GlobalMap/Input/GlobalMapElementsClickInputHandler.h"
#include "Meta/Planets/Providers/PlayerPlanetsProvider.h"
#include "Meta/Tutorials/Hud/Controllers/GlobalMapTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyPlanetTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Controllers/LobbyTutorialHUDController.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"
#include "Meta/Tutorials/Hud/Services/TutorialShadeService.h"

#include <utility>

namespace Meta::Tutorials::Scenarios::UnlockNewPlanet {

UnlockNewPlanetTutorial::UnlockNewPlanetTutorial(std::shared_ptr<Configs::UnlockNewPlanetTutorialConfig> config,
                                                 std::shared_ptr<Factories::TutorialFactory> factory)
    : TutorialBase(std::move(config), std::move(factory)) {
    AddStep<Steps::WaitUntilOnlyLobbyWindowLeftStep>(0);
    AddStep<StartUnlockPlanetQuestStep>(1);
    // The locks set here outlive the step; UnlockPlanetStep at 5 lifts them in its clean-up, so
    // taking that step out would leave the lobby and the map locked.
    AddStep<ZoomToPlanetStep>(2);
    AddStep<FocusOnPlanetStep>(3);
    // The planet's tap opens its popup, in which the last step works.
    AddStep<Steps::WaitForNextFrameStep>(4);
    AddStep<UnlockPlanetStep>(5);
}

}  // namespace Meta::Tutorials::Scenarios::UnlockNewPlanet

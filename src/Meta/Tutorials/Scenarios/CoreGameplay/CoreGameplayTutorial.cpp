/*
 * Assembles the first-run tutorial from a guided flight and a wait for the end of the run, in that
 * order.
 */
#include "Meta/Tutorials/Scenarios/CoreGameplay/CoreGameplayTutorial.h"

#include "Meta/Tutorials/Scenarios/CoreGameplay/ReachPlanetStep.h"
#include "Meta/Tutorials/Steps/WaitEndGameSessionStep.h"

// The steps' collaborators, which the container builds them with.
#include "Ecs/MainAspectProvider.h"
#include "Game/Hud/Services/GameHUDController.h"
#include "Infrastructure/UserProfile/ExtendedUserProfile.h"
#include "Meta/Tutorials/Hud/Factories/TutorialHudFactory.h"

#include <utility>

namespace Meta::Tutorials::Scenarios::CoreGameplay {

CoreGameplayTutorial::CoreGameplayTutorial(std::shared_ptr<Configs::CoreGameplayTutorialConfig> config,
                                           std::shared_ptr<Factories::TutorialFactory> factory)
    : TutorialBase(std::move(config), std::move(factory)) {
    AddStep<ReachPlanetStep>(0);
    // Comes after the guided step, whose End has restored fuel use, gravity and the HUD, so the
    // rest of the run plays normally.
    AddStep<Steps::WaitEndGameSessionStep>(1);
}

}  // namespace Meta::Tutorials::Scenarios::CoreGameplay

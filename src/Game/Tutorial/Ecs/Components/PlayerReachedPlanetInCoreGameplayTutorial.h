/*
 * Empty tag that reach detection adds to a tutorial entity at most once.
 */
#pragma once

namespace Game::Tutorial::Ecs::Components {

struct PlayerReachedPlanetInCoreGameplayTutorial {};

}  // namespace Game::Tutorial::Ecs::Components

/*
 * Empty tag that selects the tutorial entities for which idle detection runs.
 */
#pragma once

namespace Game::Tutorial::Ecs::Components {

struct PlayerIdleInCoreGameplayTutorial {};

}  // namespace Game::Tutorial::Ecs::Components

/*
 * Empty tag; its presence on an entity is all it tells.
 */
#pragma once

namespace Game::Tutorial::Ecs::Components {

struct CoreGameplayTutorialStep1 {};

}  // namespace Game::Tutorial::Ecs::Components

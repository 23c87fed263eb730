/*
 * Carries no data, so its presence is all it can tell.
 */
#pragma once

namespace Game::Resources::Ecs::Components {

struct ApplyCoinsBufferRequest {};

}  // namespace Game::Resources::Ecs::Components

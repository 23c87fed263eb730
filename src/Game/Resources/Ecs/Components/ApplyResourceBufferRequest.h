/*
 * Carries no data, so its presence is all it can tell.
 */
#pragma once

namespace Game::Resources::Ecs::Components {

struct ApplyResourceBufferRequest {};

}  // namespace Game::Resources::Ecs::Components
